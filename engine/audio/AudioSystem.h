#pragma once
// The engine's sound output. Voices play clips at a volume and pitch, once or looping, on a named channel.
// Update runs once per frame with the frame's real (unscaled) duration, so sound goes on while the game is
// paused; added to the engine as a system, the system does that itself at the end of each frame and stamps
// the audio log with the frame number. One system lives per engine, provided to its world's services
// while it lives (and destroyed before the engine).

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/VoiceHandle.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/Services.h"
#include "engine/core/System.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace eng {

class OpenAlMixer;

struct PlayParams {
    float volume = 1.0f; // 0..1
    float pitch = 1.0f;  // playback speed; 0..MAX_PITCH
    bool loop = false;
    std::string channel = "Sound"; // free label ("Music", "Ambient", "Sound") for the audio log and queries
    int64_t startSample = 0;
};

class AudioSystem : public ISystem {
public:
    static constexpr int OUTPUT_RATE = 44100;
    static constexpr int OUTPUT_CHANNELS = 2;
    static constexpr float MAX_PITCH = 8.0f;

    // On its own (unit tests drive Update themselves), or the engine's sound, provided to its world's
    // services.
    explicit AudioSystem(const AudioSettings& settings = {});
    AudioSystem(SystemHost& engine, const AudioSettings& settings);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The mode in effect: Silent when the one asked for could not be opened.
    AudioMode Mode() const { return mode; }
    int MaxVoices() const { return maxVoices; }

    // Clips come from the settings' resource root, else from the engine's resource store's.
    std::shared_ptr<const AudioClip> LoadClip(const std::string& path) const;
    std::filesystem::path ResourceRoot() const;

    // Starts a voice. A null clip plays nothing and returns a null handle. When every voice is taken, the
    // oldest one-shot is cut to make room; only when all of them loop does the new sound fail (with a
    // warning).
    VoiceHandle Play(const std::shared_ptr<const AudioClip>& clip, const PlayParams& params = {});
    void Stop(VoiceHandle voice);
    void StopAll();

    bool IsPlaying(VoiceHandle voice) const { return State(voice) == VoiceState::Playing; }
    VoiceState State(VoiceHandle voice) const;
    bool IsChannelPlaying(const std::string& channel) const;

    void SetVolume(VoiceHandle voice, float volume);
    // Every channel is a group with a gain of its own (1 until set), applied on top of each voice's volume:
    // to the voices playing on it at once and to those started later. The game turns its sound setting and
    // its mute into the gain of the one-shot channel, so sounds that scene objects play follow them too. The
    // audio log writes the volume heard, the voice's times its group's.
    void SetChannelGain(const std::string& channel, float gain);
    float ChannelGain(const std::string& channel) const;
    void SetPitch(VoiceHandle voice, float pitch);
    void SetLoop(VoiceHandle voice, bool loop);

    // Playback position in sample frames of the clip. A voice that played to its end reads as the clip's
    // length; a stopped or cut one as 0. Setting it (rewinding to 0, say) applies to playing voices only.
    int64_t Position(VoiceHandle voice) const;
    void SetPosition(VoiceHandle voice, int64_t sample);
    int64_t Length(VoiceHandle voice) const;

    // Once per frame: mixes (Loopback) or advances (Silent) exactly this much time, keeping the fraction of a
    // sample left over for the next frame, then reclaims the voices that have ended.
    void Update(double seconds);

    // The frame number the audio log stamps on each line; the engine sets it every frame.
    void SetFrame(int64_t frameNumber) { frame = frameNumber; }
    int64_t Frame() const { return frame; }
    // One line per sound or track started. An empty path closes the log.
    bool SetAudioLog(const std::string& path);
    // Loopback only: everything mixed from now on also goes to a 16-bit stereo WAV file, completed when the
    // recording stops or the system ends.
    bool StartRecording(const std::string& path);
    void StopRecording();

    // The mix of the last Update, interleaved stereo (empty outside Loopback).
    std::span<const float> LastRendered() const { return lastMix; }
    int64_t RenderedFrames() const { return renderedFrames; }

    int64_t OneShotsStarted() const { return oneShotsStarted; }
    int64_t LoopsStarted() const { return loopsStarted; }
    int ActiveVoices() const { return activeVoices; }

    // The engine's frame: the frame number at its start, the mix at its end.
    void BeginFrame() override;
    void EndFrame() override;

private:
    struct Voice {
        uint32_t generation = 0;
        VoiceState state = VoiceState::Unknown;
        std::shared_ptr<const AudioClip> clip;
        std::string channel;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        uint64_t startOrder = 0;
        double position = 0.0; // in clip samples; the mixer keeps its own when there is one
        int source = -1;
    };

    void OpenOutput(const AudioSettings& settings);
    const Voice* Find(VoiceHandle handle) const;
    Voice* FindPlaying(VoiceHandle handle);
    uint32_t TakeSlot();
    bool MakeRoom(const std::string& forClip);
    bool CutOldestOneShot();
    void EndVoice(uint32_t index, VoiceState how);
    void Mix(double seconds);
    void Advance(double seconds);
    void ReclaimFinished();

    float HeardGain(const Voice& voice) const { return voice.volume * ChannelGain(voice.channel); }

    AudioMode mode = AudioMode::Silent;
    int maxVoices;
    std::vector<std::pair<std::string, float>> channelGains; // a handful of channels: a list is enough
    std::filesystem::path resourceRoot;
    std::unique_ptr<OpenAlMixer> mixer;
    std::vector<Voice> voices;
    std::deque<uint32_t> freeSlots;
    int activeVoices = 0;
    uint64_t nextStartOrder = 1;
    double sampleCarry = 0.0;
    std::vector<float> lastMix;
    int64_t renderedFrames = 0;
    int64_t oneShotsStarted = 0;
    int64_t loopsStarted = 0;
    int64_t frame = 0;
    AudioLog audioLog;
    WavWriter recording;
    SystemHost* engine = nullptr;
    Provision<AudioSystem> provision; // last: withdrawn first
};

} // namespace eng
