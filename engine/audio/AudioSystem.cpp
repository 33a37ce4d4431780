/*
 * Keeps playing sounds as voices in reusable slots and drives whichever output could be opened.
 * Play makes room, takes a mixer source, starts the clip and only then claims a slot, whose index
 * and generation form the handle; later calls look the handle up afresh, so a stale one finds
 * nothing. Update moves time on through Advance, Mix or the mixer's Refill, then collects finished
 * voices. Voices end through EndVoice, which gives back the source and queues the slot. A null
 * mixer means silent mode, in which voices have no source.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClipCache.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/OpenAlMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Generations are unique across every system of the run, so a handle kept past its system's end can never
// name a voice of the next one.
uint32_t lastGeneration = 0;

// Zero is skipped when the counter wraps: after 4294967295 comes 1.
uint32_t NextGeneration() {
    if (++lastGeneration == 0) ++lastGeneration;
    return lastGeneration;
}

// Ended voices keep their slot (and so their outcome) until this many others have ended after them, so a
// component that looks at its handle a few frames late still learns whether its sound played to the end.
constexpr size_t ENDED_VOICES_KEPT = 64;
// A single Update longer than this is a stall, not a frame: mixing it all would only build a huge buffer.
constexpr double MAX_UPDATE_SECONDS = 60.0;
// 1/60 s is not exact in binary; without a tolerance 60 frames of it could come one sample short of a second.
constexpr double SAMPLE_TOLERANCE = 1e-6;

float ClampVolume(float volume) {
    // Written as a test for greater than zero so that NaN, which fails it, becomes 0 as negative
    // values do.
    return volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;
}
float ClampPitch(float pitch) {
    return pitch > 0.0f ? std::min(pitch, AudioSystem::MAX_PITCH) : 0.0f;
}

// The last valid start is the final frame, not the length: in a clip of 100 frames, 250 becomes 99
// and -5 becomes 0. The inner max keeps the upper bound from falling below the lower one, which
// std::clamp requires.
int64_t ClampSample(int64_t sample, const AudioClip& clip) {
    return std::clamp<int64_t>(sample, 0, std::max<int64_t>(clip.LengthSamples() - 1, 0));
}

bool IsPlayable(const AudioClip& clip) {
    return (clip.Channels() == 1 || clip.Channels() == 2) && clip.SampleRate() > 0 &&
           clip.LengthSamples() > 0;
}

const char* ModeName(AudioMode mode) {
    switch (mode) {
    case AudioMode::Device:
        return "device";
    case AudioMode::Loopback:
        return "loopback";
    case AudioMode::Silent:
        return "silent";
    }
    return "?";
}

} // namespace

AudioSystem::AudioSystem(const AudioSettings& settings)
    : maxVoices(std::clamp(settings.maxVoices, 1, 256)), resourceRoot(settings.resourceRoot) {
    // maxVoices is already clamped to 1 to 256 here, and OpenOutput passes that value to the
    // mixer, not the raw setting.
    RegisterAudioTypes();
    OpenOutput(settings);
}

AudioSystem::AudioSystem(SystemHost& owner, const AudioSettings& settings) : AudioSystem(settings) {
    engine = &owner;
    provision.Provide(owner.services(), this);
}

AudioSystem::~AudioSystem() {
    // An engine that outlives its sound must not call into it afterwards.
    if (engine) engine->RemoveSystem(this);
    StopRecording();
    // Voices must end while the mixer still exists, because EndVoice hands their sources back to
    // it.
    StopAll();
    mixer.reset();
}

std::filesystem::path AudioSystem::ResourceRoot() const {
    // A root given in the settings wins over that of the engine's resource store.
    if (!resourceRoot.empty()) return resourceRoot;
    const Resources* resources = engine ? engine->services().Find<Resources>() : nullptr;
    return resources ? resources->Root() : std::filesystem::path();
}

std::shared_ptr<const AudioClip> AudioSystem::LoadClip(const std::string& path) const {
    return AudioClipCache::Shared().Load(ResourceRoot(), path);
}

void AudioSystem::BeginFrame() {
    if (engine) SetFrame(Time::Of(engine->services()).frameCount);
}

void AudioSystem::EndFrame() {
    Update(engine ? Time::Of(engine->services()).unscaledDeltaTime : Clock::FRAME_SECONDS);
}

void AudioSystem::OpenOutput(const AudioSettings& settings) {
    if (settings.mode == AudioMode::Silent) {
        mode = AudioMode::Silent;
        return;
    }
    std::string error;
    mixer = settings.mode == AudioMode::Loopback
                ? OpenAlMixer::OpenLoopback(maxVoices, settings.loopbackFormat, error)
                : OpenAlMixer::OpenDevice(maxVoices, error);
    if (mixer) {
        mode = settings.mode;
        return;
    }
    // mode records what is really running, so a loopback that failed to open is later refused by
    // StartRecording.
    mode = AudioMode::Silent;
    Log::Warning(std::string("Audio: ") + error + "; running silent instead of " + ModeName(settings.mode));
}

const AudioSystem::Voice* AudioSystem::Find(VoiceHandle handle) const {
    if (handle.IsNull() || handle.index >= voices.size()) return nullptr;
    const Voice& voice = voices[handle.index];
    // A slot that has been reused carries a new generation, so an old handle to it finds nothing.
    // Until then the handle still finds its ended voice, whatever the state.
    return voice.generation == handle.generation ? &voice : nullptr;
}

AudioSystem::Voice* AudioSystem::FindPlaying(VoiceHandle handle) {
    const Voice* voice = Find(handle);
    // Find is const, but this method is not, so the voices may be modified and the cast only
    // removes what Find added.
    return voice && voice->state == VoiceState::Playing ? const_cast<Voice*>(voice) : nullptr;
}

VoiceState AudioSystem::State(VoiceHandle handle) const {
    const Voice* voice = Find(handle);
    return voice ? voice->state : VoiceState::Unknown;
}

bool AudioSystem::IsChannelPlaying(const std::string& channel) const {
    return std::any_of(voices.begin(), voices.end(), [&](const Voice& v) {
        return v.state == VoiceState::Playing && v.channel == channel;
    });
}

uint32_t AudioSystem::TakeSlot() {
    uint32_t index;
    // A slot is reused once more than 64 are waiting, longest ended first; otherwise a new one is
    // added. With a cap of 32 voices the vector therefore stops growing at 96 slots.
    if (freeSlots.size() > ENDED_VOICES_KEPT) {
        index = freeSlots.front();
        freeSlots.pop_front();
        // Clears the last voice's data, including its hold on the clip.
        voices[index] = Voice{};
    } else {
        index = static_cast<uint32_t>(voices.size());
        voices.emplace_back();
    }
    voices[index].generation = NextGeneration();
    return index;
}

bool AudioSystem::CutOldestOneShot() {
    Voice* oldest = nullptr;
    // startOrder rises with each Play, so the smallest is the oldest. With a loop at 4 and
    // one-shots at 7 and 9, the one at 7 is cut, because loops are passed over.
    for (Voice& voice : voices)
        if (voice.state == VoiceState::Playing && !voice.loop &&
            (!oldest || voice.startOrder < oldest->startOrder))
            oldest = &voice;
    if (!oldest) return false;
    EndVoice(static_cast<uint32_t>(oldest - voices.data()), VoiceState::Cut);
    return true;
}

bool AudioSystem::MakeRoom(const std::string& forClip) {
    // Below the cap nothing is cut; at the cap, cutting one one-shot frees exactly the voice
    // needed.
    if (activeVoices < maxVoices || CutOldestOneShot()) return true;
    Log::Warning("Audio: no voice free for " + forClip + ": all " + std::to_string(maxVoices) +
                 " are looping");
    return false;
}

VoiceHandle AudioSystem::Play(const std::shared_ptr<const AudioClip>& clip, const PlayParams& params) {
    if (!clip) return {};
    if (!IsPlayable(*clip)) {
        Log::Error("Audio: clip " + clip->Name() + " has no playable samples");
        return {};
    }
    if (!MakeRoom(clip->Name())) return {};

    int source = -1;
    if (mixer) {
        source = mixer->AcquireSource();
        // OpenAL may run out before our own cap does; the oldest one-shot then gives up its source.
        while (source < 0 && CutOldestOneShot())
            source = mixer->AcquireSource();
        if (source < 0) {
            Log::Warning("Audio: OpenAL has no source left for " + clip->Name());
            return {};
        }
    }

    const float volume = ClampVolume(params.volume);
    // The channel gain is applied to what is heard but not stored in the voice: volume 0.5 on a
    // channel at 0.4 plays at 0.2, and the voice keeps 0.5 so a later gain change can start from
    // it.
    const float heard = volume * ChannelGain(params.channel);
    const float pitch = ClampPitch(params.pitch);
    const int64_t start = ClampSample(params.startSample, *clip);
    if (mixer && !mixer->Start(source, clip, heard, pitch, params.loop, start)) {
        // No slot has been claimed yet, so returning the source is all the cleanup a failed start
        // needs.
        mixer->ReleaseSource(source);
        Log::Error("Audio: OpenAL could not play " + clip->Name());
        return {};
    }

    const uint32_t index = TakeSlot();
    // Taken after TakeSlot, which may grow the vector and would invalidate an earlier reference.
    Voice& voice = voices[index];
    voice.state = VoiceState::Playing;
    voice.clip = clip;
    voice.channel = params.channel;
    voice.volume = volume;
    voice.pitch = pitch;
    voice.loop = params.loop;
    voice.startOrder = nextStartOrder++;
    voice.position = static_cast<double>(start);
    voice.source = source;
    ++activeVoices;

    if (params.loop)
        ++loopsStarted;
    else
        ++oneShotsStarted;
    audioLog.Write(frame, params.channel, clip->Name(), heard, pitch);
    return {index, voice.generation};
}

void AudioSystem::EndVoice(uint32_t index, VoiceState how) {
    // The voice must be playing: ending it twice would lower activeVoices twice and queue its slot
    // twice. The clip stays in the slot so that Position and Length can still answer for an ended
    // voice.
    Voice& voice = voices[index];
    if (voice.source >= 0) mixer->ReleaseSource(voice.source);
    voice.source = -1;
    voice.state = how;
    --activeVoices;
    freeSlots.push_back(index);
}

void AudioSystem::Stop(VoiceHandle handle) {
    if (FindPlaying(handle)) EndVoice(handle.index, VoiceState::Stopped);
}

void AudioSystem::StopAll() {
    for (uint32_t i = 0; i < voices.size(); ++i)
        if (voices[i].state == VoiceState::Playing) EndVoice(i, VoiceState::Stopped);
}

void AudioSystem::SetVolume(VoiceHandle handle, float volume) {
    Voice* voice = FindPlaying(handle);
    if (!voice) return;
    voice->volume = ClampVolume(volume);
    if (mixer) mixer->SetGain(voice->source, HeardGain(*voice));
}

void AudioSystem::SetChannelGain(const std::string& channel, float gain) {
    gain = ClampVolume(gain);
    auto it = std::find_if(channelGains.begin(), channelGains.end(),
                           [&channel](const auto& entry) { return entry.first == channel; });
    if (it == channelGains.end()) {
        channelGains.emplace_back(channel, gain);
    } else {
        // An unchanged gain returns early and leaves the mixer alone. The entry outlasts the
        // voices, so sounds started later on this channel get the gain through Play.
        if (it->second == gain) return;
        it->second = gain;
    }
    if (!mixer) return;
    for (const Voice& voice : voices)
        if (voice.state == VoiceState::Playing && voice.channel == channel)
            mixer->SetGain(voice.source, HeardGain(voice));
}

float AudioSystem::ChannelGain(const std::string& channel) const {
    for (const auto& [name, gain] : channelGains)
        if (name == channel) return gain;
    // A channel that was never given a gain plays at full volume.
    return 1.0f;
}

void AudioSystem::SetPitch(VoiceHandle handle, float pitch) {
    Voice* voice = FindPlaying(handle);
    if (!voice) return;
    voice->pitch = ClampPitch(pitch);
    if (mixer) mixer->SetPitch(voice->source, voice->pitch);
}

void AudioSystem::SetLoop(VoiceHandle handle, bool loop) {
    Voice* voice = FindPlaying(handle);
    if (!voice) return;
    voice->loop = loop;
    if (mixer) mixer->SetLooping(voice->source, loop);
}

int64_t AudioSystem::Position(VoiceHandle handle) const {
    const Voice* voice = Find(handle);
    if (!voice) return 0;
    // The end of the clip is reported for a voice that played out; stopped and cut voices both
    // read 0 here, and State tells them apart.
    if (voice->state == VoiceState::Finished) return voice->clip->LengthSamples();
    if (voice->state != VoiceState::Playing) return 0;
    // With a mixer the position comes from its source, because only Advance moves voice->position
    // as time passes.
    return mixer ? mixer->Offset(voice->source)
                 : static_cast<int64_t>(std::floor(voice->position + SAMPLE_TOLERANCE));
}

void AudioSystem::SetPosition(VoiceHandle handle, int64_t sample) {
    Voice* voice = FindPlaying(handle);
    if (!voice) return;
    const int64_t clamped = ClampSample(sample, *voice->clip);
    voice->position = static_cast<double>(clamped);
    if (mixer) mixer->SetOffset(voice->source, clamped);
}

int64_t AudioSystem::Length(VoiceHandle handle) const {
    const Voice* voice = Find(handle);
    return voice && voice->clip ? voice->clip->LengthSamples() : 0;
}

void AudioSystem::Update(double seconds) {
    // The negated test also turns NaN into 0, which a plain comparison with zero would let
    // through.
    if (!(seconds > 0.0)) seconds = 0.0;
    seconds = std::min(seconds, MAX_UPDATE_SECONDS);
    if (!mixer)
        Advance(seconds);
    else if (mixer->IsLoopback())
        Mix(seconds);
    else
        mixer->Refill();
    // Runs after the mix, so a sound that ended within this step already reads as finished when
    // Update returns.
    ReclaimFinished();
}

void AudioSystem::Mix(double seconds) {
    // The fraction of a frame left over is carried into the next step so that rounding does not
    // add up. At a rate of 44100, steps of 0.0125 s ask for 551.25 frames each: three render 551
    // and the fourth 552, 2205 in all. The tolerance can leave the carry slightly below zero,
    // which the next step evens out.
    const double exact = seconds * OUTPUT_RATE + sampleCarry;
    const auto frames = static_cast<int64_t>(std::floor(exact + SAMPLE_TOLERANCE));
    sampleCarry = exact - static_cast<double>(frames);
    mixer->Render(frames, lastMix);
    renderedFrames += frames;
    recording.Append(lastMix);
}

void AudioSystem::Advance(double seconds) {
    for (uint32_t i = 0; i < voices.size(); ++i) {
        Voice& voice = voices[i];
        if (voice.state != VoiceState::Playing) continue;
        const auto length = static_cast<double>(voice.clip->LengthSamples());
        // Counts frames at the clip's own rate: half a second at pitch 2 moves a 44100 Hz clip on
        // by 44100 frames. At pitch 0 the voice stands still and does not end.
        voice.position += seconds * voice.pitch * voice.clip->SampleRate();
        if (voice.position + SAMPLE_TOLERANCE < length) continue;
        if (voice.loop)
            voice.position = std::fmod(voice.position, length);
        else
            EndVoice(i, VoiceState::Finished);
    }
}

void AudioSystem::ReclaimFinished() {
    if (!mixer) return;
    // Looks at playing voices only, as an ended one has already given up its source.
    for (uint32_t i = 0; i < voices.size(); ++i)
        if (voices[i].state == VoiceState::Playing && mixer->HasStopped(voices[i].source))
            EndVoice(i, VoiceState::Finished);
}

bool AudioSystem::SetAudioLog(const std::string& path) {
    if (audioLog.Open(path)) return true;
    Log::Error("Audio: cannot write the audio log " + path);
    return false;
}

bool AudioSystem::StartRecording(const std::string& path) {
    // Tests the mode actually running, not the one asked for, since only loopback fills lastMix
    // for Mix to append.
    if (mode != AudioMode::Loopback) {
        Log::Warning("Audio: recording " + path + " needs the loopback mode; the " + ModeName(mode) +
                     " mode has no mix to record");
        return false;
    }
    if (recording.Open(path, OUTPUT_CHANNELS, OUTPUT_RATE)) return true;
    Log::Error("Audio: cannot write the recording " + path);
    return false;
}

void AudioSystem::StopRecording() {
    recording.Close();
}

} // namespace eng
