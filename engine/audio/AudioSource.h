#pragma once
// A sound on a scene object: a clip (by resource path) played through the audio system at the source's
// volume and pitch, once or looping, on a named channel. With "play on awake" it starts whenever it becomes
// enabled; disabling or destroying it stops it. Its sound lives in the audio system, so an object that
// survives a scene load keeps playing through it.

#include "engine/audio/AudioClip.h"
#include "engine/audio/VoiceHandle.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

#include <cstdint>
#include <memory>
#include <string>

namespace eng {

class AudioSource : public Component {
public:
    static constexpr const char* TYPE_NAME = "AudioSource";
    static constexpr const char* DEFAULT_CHANNEL = "Sound";

    static void Describe(TypeBuilder<AudioSource>& t);

    // Starts the clip from the beginning (or from a position set while stopped); a clip that is missing or
    // unset plays nothing.
    void Play();
    void Stop();
    bool IsPlaying() const;

    // Position in sample frames of the clip. After a one-shot has played out (or been cut to make room for
    // newer sounds) it reads as the clip's length, so a sweep that waits for the end always sees it; after
    // Stop it reads 0. Set while playing it seeks; set while stopped it is where the next Play starts.
    int64_t TimeSamples() const;
    void SetTimeSamples(int64_t sample);
    int64_t ClipSamples() const;

    // The clip object for the path (loaded on first use); clips compare by identity.
    std::shared_ptr<const AudioClip> Clip() const;
    // A different clip ends the sound playing now; the new one plays at the next Play.
    void SetClip(std::shared_ptr<const AudioClip> newClip);
    const std::string& ClipPath() const { return clip; }
    void SetClipPath(const std::string& path);

    // These reach a sound that is playing at once.
    float Volume() const { return volume; }
    void SetVolume(float value);
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    bool Loop() const { return loop; }
    void SetLoop(bool value);

    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }
    // Labels the sounds in the audio log; takes effect at the next Play.
    const std::string& Channel() const { return channel; }
    void SetChannel(std::string value) { channel = std::move(value); }

    VoiceHandle Voice() const { return voice; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Fields set from data, by these names.
    std::string clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    std::string channel = DEFAULT_CHANNEL;

    mutable std::shared_ptr<const AudioClip> loadedClip;
    mutable std::string loadedPath;
    VoiceHandle voice;
    int64_t startSample = 0;
};

} // namespace eng
