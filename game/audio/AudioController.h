#pragma once
// The game's one sound manager: music, ambience, voice and one-shot sounds, all addressed by name. Every
// other part of the game plays sound through the static operations; the controller lives on its own object,
// which survives scene loads, and applies the player's two volume settings every frame (the tracks fall
// silent while the window is out of focus).

#include "game/audio/AudioState.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class Engine;
}

namespace game {

class AudioController : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "AudioController";
    static constexpr const char* OBJECT_NAME = "Audio controller";
    static constexpr const char* MUSIC_OBJECT_NAME = "Music Source";
    static constexpr const char* AMBIENT_OBJECT_NAME = "Ambient Source";
    static constexpr const char* VOICE_OBJECT_NAME = "Voice Source";
    static constexpr const char* SOUNDS_OBJECT_NAME = "Audio Source";

    static constexpr const char* SOUNDS_FOLDER = "Audio/Sounds/";
    static constexpr const char* MUSIC_FOLDER = "Audio/Music/";
    static constexpr const char* AMBIENT_FOLDER = "Audio/Ambient/";

    // Labels of the channels in the engine's audio log.
    static constexpr const char* MUSIC_CHANNEL = "Music";
    static constexpr const char* AMBIENT_CHANNEL = "Ambient";
    static constexpr const char* VOICE_CHANNEL = "Voice";
    static constexpr const char* SOUND_CHANNEL = "Sound";

    static constexpr const char* KEY_AUDIO_CONFIG = "audio_config";
    static constexpr const char* KEY_MUSIC_VOLUME = "music_volume";
    static constexpr const char* KEY_SOUND_VOLUME = "sound_volume";

    // Tracks are mixed at half the volume their callers ask for, leaving room for the sounds above them.
    static constexpr float TRACK_VOLUME_FACTOR = 0.5f;

    static void Describe(eng::TypeBuilder<AudioController>& t);

    // The run's controller, none before one wakes (held by the run's AudioState).
    static AudioController* instance();
    // The player's two settings and the controller, the bound run's AudioState.
    static AudioState& State();

    // Makes the controller on an object of its own that survives scene loads, once; later calls return the
    // same one, in the engine's world. Null without an engine.
    static AudioController* Create(eng::Engine* engine);

    // Without a controller these play nothing and return null.
    static eng::AudioSource* PlaySound(const std::string& sound, float volume = 1.0f, float pitch = 1.0f);
    // Plays one of the variants sound1 .. sound<num>, each as likely.
    static eng::AudioSource* PlaySoundRnd(const std::string& sound, int num, float volume = 1.0f,
                                          float pitch = 1.0f);
    static void LoopMusic(const std::string& track, float volume = 1.0f);
    static void LoopAmbient(const std::string& track, float volume = 1.0f);
    static void StopMusic();
    static void StopAmbient();
    // Dips the music to `currentVolume` of its level, holds it for `dealy` seconds of physics steps, then
    // lets it rise back over `speed` seconds.
    static void MuffleMusic(float currentVolume, float dealy, float speed);
    static void PlayVoice(const std::string& voice);
    static void StopVoice();

    // The name of the track the music channel is playing ("Shop2"), or empty when it plays none: what a
    // run summary reports as the music playing.
    static std::string CurrentMusicName();

    void Init();
    void LoadSettings();
    void SaveSettings();

    eng::AudioSource* _PlaySound(const std::string& soundName, float volume, float pitch);
    void _LoopMusic(const std::string& trackName, float volume);
    void _LoopAmbient(const std::string& trackName, float volume);
    void _StopMusic();
    void _StopAmbient();
    void _PlayVoice(const std::string& trackName);
    void _StopVoice();
    void _MuffleMusic(float currentVolume, float dealy, float speed);
    void UpdateMusicVolume();
    void ClearSources();

    // When false no one-shot sound is played (music and ambience go on): the silent-film level's switch.
    // The switch also silences the sounds that scene objects play on the one-shot channel (an alarm, a
    // ticking), and lets them be heard again when it is back on.
    bool IsSound() const { return isSound; }
    void SetIsSound(bool value);
    // The one-shot channel's gain in the engine's mix: the sound setting, or nothing while sound is off.
    // Every sound on that channel goes through it, the controller's own and those of scene objects alike.
    void ApplySoundGroup();

    eng::Handle<eng::AudioSource> musicSource;
    eng::Handle<eng::AudioSource> voiceSource;
    eng::Handle<eng::AudioSource> ambientSource;
    std::vector<eng::Handle<eng::AudioSource>> soundSources;
    eng::Handle<eng::GameObject> soundsGO;
    float currentMusicVolume = 0.0f;
    float tempMusicVolume = 1.0f;
    float muffleDealy = 1.0f;
    float mufflespeed = 1.0f;
    float currentAmbientVolume = 1.0f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    eng::AudioSource* AddChannel(const std::string& objectName, bool loop, const char* channel);
    // Starts a looping track on a channel unless that channel already holds the clip; false when it does.
    bool StartTrack(eng::AudioSource& channel, const std::shared_ptr<const eng::AudioClip>& clip);
    bool Initialised() const { return soundsGO.Get() != nullptr; }

    bool isSound = true;
};

} // namespace game
