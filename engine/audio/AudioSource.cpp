/*
 * Connects a component's fields to one voice in the audio system. Play resolves the path to a
 * clip, starts it with the current fields and keeps the handle; later setters store the field and
 * pass the value on through that handle. The audio system is looked up on each use, and without
 * one the fields still change but nothing sounds. The handle and startSample together give the
 * position: startSample counts while the handle is null.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClipCache.h"
#include "engine/audio/AudioSystem.h"

#include <algorithm>

namespace eng {

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("channel", &AudioSource::channel);
    t.Op("Play", &AudioSource::Play).Op("Stop", &AudioSource::Stop);
}

std::shared_ptr<const AudioClip> AudioSource::Clip() const {
    // Reloads when the path has changed since the last load, or when a path is set but no clip
    // came of it.
    if (loadedPath != clip || (!loadedClip && !clip.empty())) {
        loadedPath = clip;
        if (clip.empty()) {
            loadedClip = nullptr;
        } else if (const AudioSystem* audio = FindService<AudioSystem>()) {
            loadedClip = audio->LoadClip(clip);
        } else {
            // Without an audio system the clip still loads, so its length can be read.
            const Resources* resources = FindService<Resources>();
            loadedClip =
                AudioClipCache::Shared().Load(resources ? resources->Root() : std::filesystem::path(), clip);
        }
    }
    return loadedClip;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> newClip) {
    if (newClip == Clip()) return;
    Stop();
    clip = newClip ? newClip->Name() : std::string();
    // Marking the path as loaded makes Clip() return this very object instead of looking its name
    // up in the cache.
    loadedPath = clip;
    loadedClip = std::move(newClip);
}

void AudioSource::SetClipPath(const std::string& path) {
    if (path == clip) return;
    Stop();
    clip = path;
}

void AudioSource::Play() {
    AudioSystem* audio = FindService<AudioSystem>();
    if (!audio) return;
    auto playing = Clip();
    // The old sound ends first, so its voice is free again before Play looks for room.
    audio->Stop(voice);
    voice = audio->Play(playing, {volume, pitch, loop, channel, startSample});
    startSample = 0;
}

void AudioSource::Stop() {
    if (AudioSystem* audio = FindService<AudioSystem>()) audio->Stop(voice);
    voice = {};
    startSample = 0;
}

bool AudioSource::IsPlaying() const {
    const AudioSystem* audio = FindService<AudioSystem>();
    return audio && audio->IsPlaying(voice);
}

int64_t AudioSource::TimeSamples() const {
    // A null handle means nothing has started since the last Stop or stopped seek, so the pending
    // start is the position.
    if (voice.IsNull()) return startSample;
    const AudioSystem* audio = FindService<AudioSystem>();
    switch (audio ? audio->State(voice) : VoiceState::Unknown) {
    case VoiceState::Playing:
        return audio->Position(voice);
    case VoiceState::Stopped:
        return 0;
    case VoiceState::Finished:
    case VoiceState::Cut:
    case VoiceState::Unknown:
        break;
    }
    // Ended without a Stop from here: it played out, whether heard to the end or cut short for newer sounds.
    return ClipSamples();
}

void AudioSource::SetTimeSamples(int64_t sample) {
    if (IsPlaying()) {
        FindService<AudioSystem>()->SetPosition(voice, sample);
        return;
    }
    // Dropping the ended voice's handle makes TimeSamples report the new start rather than that
    // voice's outcome.
    voice = {};
    startSample = std::max<int64_t>(sample, 0);
}

int64_t AudioSource::ClipSamples() const {
    auto current = Clip();
    return current ? current->LengthSamples() : 0;
}

void AudioSource::SetVolume(float value) {
    volume = value;
    if (AudioSystem* audio = FindService<AudioSystem>()) audio->SetVolume(voice, value);
}

void AudioSource::SetPitch(float value) {
    pitch = value;
    if (AudioSystem* audio = FindService<AudioSystem>()) audio->SetPitch(voice, value);
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    if (AudioSystem* audio = FindService<AudioSystem>()) audio->SetLoop(voice, value);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

} // namespace eng
