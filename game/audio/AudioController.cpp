#include "game/audio/AudioController.h"

#include "game/audio/AudioState.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace game {
namespace {

// The audio system and the resource store share one clip cache; the system is asked first because it may
// have been given a resource root of its own.
std::shared_ptr<const eng::AudioClip> LoadClip(const eng::Services& services, const std::string& path) {
    if (const eng::AudioSystem* audio = services.Find<eng::AudioSystem>()) return audio->LoadClip(path);
    if (eng::Resources* resources = services.Find<eng::Resources>())
        return resources->Get<const eng::AudioClip>(path);
    return nullptr;
}

// A stored volume that is out of range (or not a number at all) must never reach the mix as it is.
float SanitisedVolume(float value) {
    if (!std::isfinite(value)) return 1.0f;
    return std::clamp(value, 0.0f, 1.0f);
}

// Callers are spread over the whole game; one warning says why they are not heard, not one per sound.
AudioController* Live() {
    AudioState& state = AudioController::State();
    AudioController* controller = state.controller.Get();
    if (!controller && !state.warnedMissing) {
        state.warnedMissing = true;
        eng::Log::Warning("AudioController: not created yet, sound requests are ignored until it is");
    }
    return controller;
}

} // namespace

void AudioController::Describe(eng::TypeBuilder<AudioController>& t) {
    t.Field("currentMusicVolume", &AudioController::currentMusicVolume)
        .Field("tempMusicVolume", &AudioController::tempMusicVolume)
        .Field("muffleDealy", &AudioController::muffleDealy)
        .Field("mufflespeed", &AudioController::mufflespeed)
        .Field("currentAmbientVolume", &AudioController::currentAmbientVolume);
    t.Op("SaveSettings", &AudioController::SaveSettings);
}

AudioController* AudioController::instance() {
    return State().controller.Get();
}

AudioState& AudioController::State() {
    return BoundAudioState();
}

AudioController* AudioController::Create(eng::Engine* engine) {
    if (AudioController* existing = instance()) return existing;
    if (!engine) return nullptr;
    eng::GameObject* holder = engine->world().CreateObject(OBJECT_NAME);
    engine->scenes().MarkPersistent(holder);
    auto* controller = holder->AddComponent<AudioController>();
    controller->Init();
    return instance();
}

eng::AudioSource* AudioController::PlaySound(const std::string& sound, float volume, float pitch) {
    AudioController* controller = Live();
    return controller ? controller->_PlaySound(sound, volume, pitch) : nullptr;
}

eng::AudioSource* AudioController::PlaySoundRnd(const std::string& sound, int num, float volume,
                                                float pitch) {
    // Which variant sounds changes nothing in play, so it draws from the effects generator and leaves the
    // play sequence of a recorded run alone.
    const int variant = eng::Random::Effects().Range(1, std::max(num, 1) + 1);
    return PlaySound(sound + std::to_string(variant), volume, pitch);
}

void AudioController::LoopMusic(const std::string& track, float volume) {
    if (AudioController* controller = Live()) controller->_LoopMusic(track, volume * TRACK_VOLUME_FACTOR);
}

void AudioController::LoopAmbient(const std::string& track, float volume) {
    if (AudioController* controller = Live()) controller->_LoopAmbient(track, volume * TRACK_VOLUME_FACTOR);
}

void AudioController::StopMusic() {
    if (AudioController* controller = Live()) controller->_StopMusic();
}

void AudioController::StopAmbient() {
    if (AudioController* controller = Live()) controller->_StopAmbient();
}

void AudioController::MuffleMusic(float currentVolume, float dealy, float speed) {
    if (AudioController* controller = Live()) controller->_MuffleMusic(currentVolume, dealy, speed);
}

void AudioController::PlayVoice(const std::string& voice) {
    if (AudioController* controller = Live()) controller->_PlayVoice(voice);
}

void AudioController::StopVoice() {
    if (AudioController* controller = Live()) controller->_StopVoice();
}

std::string AudioController::CurrentMusicName() {
    AudioController* controller = instance();
    if (!controller || !controller->musicSource || !controller->musicSource->IsPlaying()) return {};
    std::string name = controller->musicSource->ClipPath();
    const std::string_view folder = MUSIC_FOLDER;
    if (name.starts_with(folder)) name.erase(0, folder.size());
    return name;
}

void AudioController::Awake() {
    AudioStateOf(*this).controller = this;
    isSound = true;
}

void AudioController::Start() {
    AudioStateOf(*this).controller = this;
    if (eng::Engine* engine = FindService<eng::Engine>()) engine->scenes().MarkPersistent(gameObject());
    // A controller placed by data rather than made by Create still gets its channels.
    if (!Initialised()) Init();
}

void AudioController::Update() {
    ClearSources();
    ApplySoundGroup();
    UpdateMusicVolume();
}

void AudioController::SetIsSound(bool value) {
    isSound = value;
    ApplySoundGroup();
}

void AudioController::ApplySoundGroup() {
    if (eng::AudioSystem* audio = FindService<eng::AudioSystem>())
        audio->SetChannelGain(SOUND_CHANNEL, isSound ? AudioStateOf(*this).soundVolume : 0.0f);
}

eng::AudioSource* AudioController::AddChannel(const std::string& objectName, bool loop, const char* channel) {
    eng::GameObject* holder = gameObject()->GetWorld().CreateObject(objectName, gameObject());
    auto* source = holder->AddComponent<eng::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(loop);
    source->SetChannel(channel);
    return source;
}

void AudioController::Init() {
    if (!Initialised()) {
        musicSource = AddChannel(MUSIC_OBJECT_NAME, true, MUSIC_CHANNEL);
        ambientSource = AddChannel(AMBIENT_OBJECT_NAME, true, AMBIENT_CHANNEL);
        voiceSource = AddChannel(VOICE_OBJECT_NAME, false, VOICE_CHANNEL);
        soundsGO = gameObject()->GetWorld().CreateObject(SOUNDS_OBJECT_NAME, gameObject());
    }
    LoadSettings();
}

void AudioController::LoadSettings() {
    AudioState& settings = AudioStateOf(*this);
    float& musicVolume = settings.musicVolume;
    float& soundVolume = settings.soundVolume;
    eng::Engine* engine = FindService<eng::Engine>();
    if (!engine || engine->store().GetInt(KEY_AUDIO_CONFIG, 0) < 1) {
        musicVolume = 1.0f;
        soundVolume = 1.0f;
    } else {
        // A marker without its volumes (an edited file, say) keeps the defaults rather than going silent.
        musicVolume = engine->store().GetFloat(KEY_MUSIC_VOLUME, 1.0f);
        soundVolume = engine->store().GetFloat(KEY_SOUND_VOLUME, 1.0f);
    }
    musicVolume = SanitisedVolume(musicVolume);
    soundVolume = SanitisedVolume(soundVolume);
}

void AudioController::SaveSettings() {
    eng::Engine* engine = FindService<eng::Engine>();
    if (!engine) return;
    engine->store().SetInt(KEY_AUDIO_CONFIG, 1);
    engine->store().SetFloat(KEY_MUSIC_VOLUME, AudioStateOf(*this).musicVolume);
    engine->store().SetFloat(KEY_SOUND_VOLUME, AudioStateOf(*this).soundVolume);
}

eng::AudioSource* AudioController::_PlaySound(const std::string& soundName, float volume, float pitch) {
    if (!isSound) return nullptr;
    auto clip = LoadClip(services(), SOUNDS_FOLDER + soundName);
    if (!clip) {
        eng::Log::Error("AudioController PlaySound error: Sounds/" + soundName);
        return nullptr;
    }
    eng::GameObject* holder = soundsGO.Get();
    if (!holder) return nullptr;
    auto* source = holder->AddComponent<eng::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetChannel(SOUND_CHANNEL);
    // The sound setting is the channel's gain, applied to this sound for as long as it plays.
    ApplySoundGroup();
    source->SetVolume(volume);
    source->SetClip(clip);
    source->SetPitch(pitch);
    source->Play();
    soundSources.emplace_back(source);
    return source;
}

bool AudioController::StartTrack(eng::AudioSource& channel,
                                 const std::shared_ptr<const eng::AudioClip>& clip) {
    // The same track asked again while it plays goes on undisturbed. A stopped channel asked for its own
    // track plays it again: the menu stops the ambience, and the next level of the same theme must not be
    // silent.
    if (channel.Clip() == clip) return !channel.IsPlaying();
    channel.Stop();
    channel.SetClip(clip);
    return true;
}

void AudioController::_LoopMusic(const std::string& trackName, float volume) {
    auto clip = LoadClip(services(), MUSIC_FOLDER + trackName);
    if (!clip) {
        eng::Log::Error("AudioController LoopMusic error: Music/" + trackName);
        return;
    }
    eng::AudioSource* channel = musicSource.Get();
    if (!channel || !StartTrack(*channel, clip)) return;
    currentMusicVolume = volume;
    // Set before it starts, so the track never opens at the previous track's level.
    channel->SetVolume(AudioStateOf(*this).musicVolume * currentMusicVolume * tempMusicVolume);
    channel->Play();
    UpdateMusicVolume();
}

void AudioController::_LoopAmbient(const std::string& trackName, float volume) {
    auto clip = LoadClip(services(), AMBIENT_FOLDER + trackName);
    if (!clip) {
        eng::Log::Error("AudioController LoopAmbient error: Ambient/" + trackName);
        return;
    }
    eng::AudioSource* channel = ambientSource.Get();
    if (!channel) return;
    if (!StartTrack(*channel, clip)) {
        eng::Log::Warning("skip: Ambient/" + trackName);
        return;
    }
    currentAmbientVolume = volume;
    channel->SetVolume(AudioStateOf(*this).soundVolume * currentAmbientVolume);
    channel->Play();
    UpdateMusicVolume();
}

void AudioController::_StopMusic() {
    if (eng::AudioSource* channel = musicSource.Get()) channel->Stop();
}

void AudioController::_StopAmbient() {
    if (eng::AudioSource* channel = ambientSource.Get()) channel->Stop();
}

// There are no voice recordings: the channel exists so that dialogs can stop it, and plays nothing.
void AudioController::_PlayVoice(const std::string& /*trackName*/) {}

void AudioController::_StopVoice() {
    if (eng::AudioSource* channel = voiceSource.Get()) channel->Stop();
}

void AudioController::_MuffleMusic(float currentVolume, float dealy, float speed) {
    tempMusicVolume = currentVolume;
    muffleDealy = dealy;
    mufflespeed = speed;
}

void AudioController::UpdateMusicVolume() {
    const AudioState& settings = AudioStateOf(*this);
    // Silent while the window is out of focus, and back to its level as soon as it returns.
    const eng::InputSystem* input = FindService<eng::InputSystem>();
    const float focus = input && !input->WindowFocused() ? 0.0f : 1.0f;
    if (eng::AudioSource* channel = musicSource.Get())
        channel->SetVolume(focus * settings.musicVolume * currentMusicVolume * tempMusicVolume);
    if (eng::AudioSource* channel = ambientSource.Get())
        channel->SetVolume(focus * settings.soundVolume * currentAmbientVolume);

    // Counted per frame in physics steps, so a muffle runs on through a pause.
    const float step = eng::Time::fixedDeltaTime();
    if (muffleDealy > 0.0f)
        muffleDealy -= step;
    else if (tempMusicVolume < 1.0f && mufflespeed > 0.0f)
        tempMusicVolume += step / mufflespeed;
    else
        tempMusicVolume = 1.0f; // a swell of no length (or a negative one) is back at once
}

void AudioController::ClearSources() {
    std::vector<eng::Handle<eng::AudioSource>> finished;
    std::vector<eng::Handle<eng::AudioSource>> playing;
    for (const auto& source : soundSources) {
        // Played to its end, as the sweep is meant for; but also one stopped, refused a voice or destroyed by
        // someone else, which would otherwise stay in the list for the rest of the run.
        const bool done = !source || !source->IsPlaying() || source->TimeSamples() >= source->ClipSamples();
        (done ? finished : playing).push_back(source);
    }
    soundSources = std::move(playing);
    for (const auto& source : finished)
        if (eng::AudioSource* ended = source.Get()) ended->gameObject()->GetWorld().Destroy(ended);
}

} // namespace game
