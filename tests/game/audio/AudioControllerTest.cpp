// The audio controller in a running engine, heard through the loopback output: the channels it builds, the
// volumes the mix really gets, tracks that must not restart, the muffle frame by frame, the sweep of
// finished sounds, the stored settings and every message it writes.
#include "game/audio/AudioController.h"
#include "game/types/GameContext.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipFixtureDir.h"
#include "engine/audio/SignalMeter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputTestEvents.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using audiotest::ClipFixtureDir;
using audiotest::SignalMeter;
using eng::LogCapture;
using eng::LogLevel;
using game::AudioController;

// A sine's RMS is its amplitude over the square root of two, so the full tone measures about
// 0.354. Expected levels in the tests are this value times a volume fraction.
constexpr double TONE_RMS = 0.5 / 1.41421356237; // the fixture's sine of amplitude 0.5
constexpr double LEVEL_TOLERANCE = 0.03;         // relative, for levels measured over 20 frames

class AudioControllerTest : public testing::Test {
protected:
    AudioControllerTest() {
        eng::Log::SetEchoToStderr(false);
        dir.WriteSine("Audio/Sounds/blip.wav", {.seconds = 0.1});
        dir.WriteSine("Audio/Sounds/long.wav", {.seconds = 3.0});
        for (const char* variant : {"bang1", "bang2", "bang3"})
            dir.WriteSine(std::string("Audio/Sounds/") + variant + ".wav", {.seconds = 0.05});
        dir.WriteSine("Audio/Music/Shop2.wav", {.seconds = 4.0});
        dir.WriteSine("Audio/Music/Forest.wav", {.seconds = 4.0});
        dir.WriteSine("Audio/Ambient/Shop.wav", {.seconds = 4.0});
        dir.WriteSine("Audio/Ambient/Wind.wav", {.seconds = 4.0});
        dir.WriteText("Scenes/Elsewhere.json", R"({"objects": []})");
        eng::EngineConfig config;
        config.assetsRoot = dir.Root();
        engine = std::make_unique<eng::Engine>(config);
        game::Attach(context, engine->world());
        eng::AudioSettings settings;
        settings.mode = eng::AudioMode::Loopback;
        audio = std::make_unique<eng::AudioSystem>(*engine, settings);
        engine->AddSystem(audio.get());
    }
    ~AudioControllerTest() override {
        audio.reset(); // before its engine
        engine.reset();
        eng::Log::SetEchoToStderr(true);
    }

    AudioController& Controller() {
        AudioController* controller = AudioController::Create(engine.get());
        EXPECT_NE(controller, nullptr);
        return *controller;
    }

    // Runs frames and returns what they mixed, left channel only (every sound here is centred).
    std::vector<float> Frames(int count) {
        std::vector<float> left;
        for (int i = 0; i < count; ++i) {
            engine->RunFrame();
            // Takes the samples right after the frame that mixed them and appends them, so the
            // result is one continuous signal over the whole run.
            auto channel = SignalMeter::Channel(audio->LastRendered(), 0);
            left.insert(left.end(), channel.begin(), channel.end());
        }
        return left;
    }
    // The level heard over 20 frames, after one frame for the output's start-up ramp.
    double Level() {
        // The discarded frame also hides the fade after a stop or a volume change. A call advances
        // the engine by 21 frames, about a third of a second, so playback positions and sweeps
        // move on too.
        Frames(1);
        return SignalMeter::Rms(Frames(20));
    }

    ClipFixtureDir dir;
    game::GameContext context; // fresh per test; outlives the engine
    eng::Services& services() { return engine->services(); }
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<eng::AudioSystem> audio;
};

TEST_F(AudioControllerTest, CreateBuildsOnePersistentControllerWithItsChannels) {
    AudioController& controller = Controller();
    EXPECT_EQ(AudioController::Create(engine.get()), &controller)
        << "a second Create must not make a second controller";
    EXPECT_EQ(AudioController::instance(), &controller);

    eng::GameObject* holder = controller.gameObject();
    EXPECT_EQ(holder->Name(), AudioController::OBJECT_NAME);
    std::vector<std::string> children;
    for (eng::Transform* child : holder->transform().Children())
        children.push_back(child->gameObject()->Name());
    EXPECT_EQ(children,
              (std::vector<std::string>{"Music Source", "Ambient Source", "Voice Source", "Audio Source"}));
    ASSERT_TRUE(controller.musicSource && controller.ambientSource && controller.voiceSource &&
                controller.soundsGO);
    EXPECT_TRUE(controller.musicSource->Loop());
    EXPECT_TRUE(controller.ambientSource->Loop());
    EXPECT_FALSE(controller.voiceSource->Loop());
    EXPECT_TRUE(controller.IsSound());

    AudioController::LoopMusic("Shop2", 1.0f);
    Frames(3);
    engine->scenes().LoadScene("Elsewhere");
    Frames(2);
    ASSERT_EQ(engine->scenes().ActiveSceneName(), "Elsewhere");
    EXPECT_EQ(AudioController::instance(), &controller) << "the controller must survive scene loads";
    EXPECT_TRUE(controller.musicSource->IsPlaying()) << "the music must go on through a scene load";
}

TEST_F(AudioControllerTest, EachChannelIsHeardAtTheProductOfItsVolumes) {
    struct Case {
        const char* what;
        float musicSetting;
        float soundSetting;
        float requested;
        double expected; // fraction of the full tone
    };
    const Case cases[] = {
        {"music", 1.0f, 1.0f, 1.0f, 0.5}, // tracks get half of what is asked
        {"music", 0.5f, 1.0f, 0.7f, 0.5 * 0.7 * 0.5},
        {"music", 0.8f, 0.1f, 0.35f, 0.8 * 0.35 * 0.5}, // the sound setting does not touch music
        {"ambient", 1.0f, 0.6f, 1.0f, 0.6 * 0.5},       // ambience follows the sound setting
        {"ambient", 0.1f, 0.5f, 0.25f, 0.5 * 0.25 * 0.5},
        {"sound", 0.2f, 0.5f, 0.8f, 0.5 * 0.8}, // one-shots get the whole of what is asked
        {"sound", 1.0f, 1.0f, 0.25f, 0.25},
    };
    AudioController& controller = Controller();
    int caseNumber = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << " music " << c.musicSetting << " sound "
                                        << c.soundSetting << " requested " << c.requested);
        AudioController::State().musicVolume = c.musicSetting;
        AudioController::State().soundVolume = c.soundSetting;
        // A track of its own per case: a stopped channel keeps its track and would not start it again.
        const std::string track = "track" + std::to_string(caseNumber++);
        const std::string what = c.what;
        if (what == "music") {
            dir.WriteSine("Audio/Music/" + track + ".wav", {.seconds = 2.0});
            AudioController::LoopMusic(track, c.requested);
        } else if (what == "ambient") {
            dir.WriteSine("Audio/Ambient/" + track + ".wav", {.seconds = 2.0});
            AudioController::LoopAmbient(track, c.requested);
        } else {
            ASSERT_NE(AudioController::PlaySound("long", c.requested, 1.0f), nullptr);
        }
        EXPECT_NEAR(Level(), TONE_RMS * c.expected, TONE_RMS * c.expected * LEVEL_TOLERANCE);
        AudioController::StopMusic();
        AudioController::StopAmbient();
        for (auto& source : controller.soundSources)
            source->Stop();
        Frames(2);
        EXPECT_TRUE(controller.soundSources.empty()) << "a stopped one-shot is swept as well";
    }
}

TEST_F(AudioControllerTest, AskingForTheTrackAlreadyAssignedChangesNothing) {
    AudioController& controller = Controller();
    AudioController::LoopMusic("Shop2", 0.35f);
    Frames(30);
    // Thirty frames are half a second into a four-second track, so the position is well above zero
    // and has not wrapped around. Only then does the comparison below reveal a restart.
    const int64_t position = controller.musicSource->TimeSamples();
    ASSERT_GT(position, 0);

    LogCapture log;
    AudioController::LoopMusic("Shop2", 0.5f);
    // No frame runs between the two readings, so a restart would show up as a position of 0.
    EXPECT_GE(controller.musicSource->TimeSamples(), position) << "the same track must not restart";
    // The repeated request asked for 0.5, which would have given 0.25. The value stays at 0.35 *
    // 0.5 = 0.175, so the new volume is dropped along with the request.
    EXPECT_FLOAT_EQ(controller.currentMusicVolume, 0.35f * 0.5f);
    EXPECT_NEAR(Level(), TONE_RMS * 0.35 * 0.5, TONE_RMS * 0.35 * 0.5 * LEVEL_TOLERANCE);
    EXPECT_TRUE(log.Entries().empty()) << "the same music asked again is no news";

    // A stopped track asked for again plays again, at the volume now asked for.
    AudioController::StopMusic();
    EXPECT_LT(Level(), 1e-4);
    AudioController::LoopMusic("Shop2", 1.0f);
    EXPECT_TRUE(controller.musicSource->IsPlaying());
    EXPECT_NEAR(Level(), TONE_RMS * 0.5, TONE_RMS * 0.5 * LEVEL_TOLERANCE);
    // Here the channel is still playing another track, so this covers the direct switch, whereas
    // the request above started from silence.
    AudioController::LoopMusic("Forest", 1.0f);
    EXPECT_TRUE(controller.musicSource->IsPlaying());
    EXPECT_NEAR(Level(), TONE_RMS * 0.5, TONE_RMS * 0.5 * LEVEL_TOLERANCE)
        << "a new track takes its own volume";
}

TEST_F(AudioControllerTest, TheShopAmbiencePlaysOnEveryVisitAndIsSkippedOnlyWhilePlaying) {
    AudioController& controller = Controller();
    LogCapture log;
    // Main menu, shop, main menu, shop: the menu only stops the ambience, so the shop's is still assigned.
    AudioController::StopAmbient();
    AudioController::LoopAmbient("Shop", 0.25f);
    EXPECT_GT(Level(), 0.0);
    AudioController::StopAmbient();
    AudioController::LoopAmbient("Shop", 0.25f);
    // The capture accumulates, so this check has to come before the third request, which does
    // write the warning. Unlike ambience, music asked for twice writes nothing.
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "skip: Ambient/"));
    EXPECT_TRUE(controller.ambientSource->IsPlaying()) << "the second visit is heard too";
    EXPECT_GT(Level(), 0.0);
    AudioController::LoopAmbient("Shop", 0.25f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "skip: Ambient/Shop")) << "asked again while it plays";
    EXPECT_TRUE(controller.ambientSource->IsPlaying());
}

TEST_F(AudioControllerTest, MuffleHoldsThenRisesBackPerFrameEvenWhilePaused) {
    AudioController& controller = Controller();
    AudioController::LoopMusic("Shop2", 1.0f);
    Frames(2);
    const double full = TONE_RMS * 0.5;

    // A later muffle replaces an earlier one entirely.
    AudioController::MuffleMusic(0.01f, 3.0f, 5.0f);
    AudioController::MuffleMusic(0.0f, 0.5f, 2.0f);
    eng::Time::SetTimeScale(services(), 0.0f); // muffling counts physics steps per frame, paused or not
    // Held for 0.5 s of steps: 30 frames (the first of them fades out the output's gain).
    Frames(1);
    EXPECT_LT(SignalMeter::Rms(Frames(28)), full * 0.01);
    EXPECT_FLOAT_EQ(controller.tempMusicVolume, 0.0f);
    // Then rising by a step's share of the 2 s swell each frame: 120 frames to come back.
    Frames(61);
    EXPECT_NEAR(controller.tempMusicVolume, 0.5f, 0.02f);
    EXPECT_NEAR(SignalMeter::Rms(Frames(1)), full * 0.5, full * 0.05);
    Frames(65);
    EXPECT_FLOAT_EQ(controller.tempMusicVolume, 1.0f) << "once past 1 it is set back to exactly 1";
    EXPECT_NEAR(Level(), full, full * LEVEL_TOLERANCE);
    eng::Time::SetTimeScale(services(), 1.0f);

    // A swell of no length comes back at once instead of dividing by zero.
    AudioController::MuffleMusic(0.2f, 0.0f, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(controller.tempMusicVolume, 1.0f);
}

// Behind another window the tracks fall silent but keep playing, and come back at the player's level.
TEST_F(AudioControllerTest, TracksAreSilentWhileTheWindowIsOutOfFocus) {
    eng::InputSystem input(*engine); // provided to the world while it lives; goes before the engine
    AudioController& controller = Controller();
    AudioController::State().musicVolume = 0.8f;
    AudioController::State().soundVolume = 0.6f;
    const struct {
        const char* what;
        std::function<void()> play;
        eng::Handle<eng::AudioSource> AudioController::*channel;
        double heard; // fraction of the full tone
    } cases[] = {
        {"music", [] { AudioController::LoopMusic("Shop2", 1.0f); }, &AudioController::musicSource,
         0.8 * 0.5},
        {"ambient", [] { AudioController::LoopAmbient("Shop", 1.0f); }, &AudioController::ambientSource,
         0.6 * 0.5},
    };
    int64_t frame = 0;
    auto focus = [&](Uint8 event) {
        input.HandleEvent(input_test::WindowEvent(event));
        input.BeginFrame(++frame);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.play();
        const double full = TONE_RMS * c.heard;
        EXPECT_NEAR(Level(), full, full * LEVEL_TOLERANCE);
        focus(SDL_WINDOWEVENT_FOCUS_LOST);
        EXPECT_LT(Level(), full * 0.01);
        EXPECT_TRUE((controller.*c.channel)->IsPlaying()) << "silenced, not stopped";
        focus(SDL_WINDOWEVENT_FOCUS_GAINED);
        EXPECT_NEAR(Level(), full, full * LEVEL_TOLERANCE);
        focus(SDL_WINDOWEVENT_MINIMIZED);
        EXPECT_LT(Level(), full * 0.01);
        focus(SDL_WINDOWEVENT_FOCUS_GAINED);
        AudioController::StopMusic();
        AudioController::StopAmbient();
        Frames(2);
    }
}

TEST_F(AudioControllerTest, FinishedOneShotsAreSweptAndTheSoundSettingReachesTheOnesUnderWay) {
    AudioController& controller = Controller();
    AudioController::LoopAmbient("Wind", 1.0f);
    eng::AudioSource* shortSound = AudioController::PlaySound("blip", 1.0f, 1.0f);
    eng::AudioSource* longSound = AudioController::PlaySound("long", 1.0f, 1.0f);
    ASSERT_TRUE(shortSound && longSound);
    EXPECT_EQ(controller.soundSources.size(), 2u);
    Frames(10); // the blip lasts 6 frames
    ASSERT_EQ(controller.soundSources.size(), 1u);
    EXPECT_EQ(controller.soundSources[0].Get(), longSound);
    EXPECT_EQ(controller.soundsGO->GetComponents<eng::AudioSource>().size(), 1u)
        << "the finished source is gone";

    // Lowering the sound setting lowers the ambience from the next frame on, and the sound under way with it:
    // the setting is the one-shot channel's gain, not a volume baked into each sound as it starts.
    AudioController::State().soundVolume = 0.2f;
    Frames(1);
    EXPECT_FLOAT_EQ(controller.ambientSource->Volume(), 0.2f * 0.5f);
    EXPECT_FLOAT_EQ(longSound->Volume(), 1.0f) << "the sound keeps its own volume";
    AudioController::StopAmbient();
    EXPECT_NEAR(Level(), TONE_RMS * 0.2, TONE_RMS * 0.2 * LEVEL_TOLERANCE)
        << "the sound under way follows the setting";
}

TEST_F(AudioControllerTest, SilencedOneShotsPlayNothingAndSayNothingWhileMusicGoesOn) {
    AudioController& controller = Controller();
    AudioController::LoopMusic("Shop2", 1.0f);
    controller.SetIsSound(false);
    LogCapture log;
    EXPECT_EQ(AudioController::PlaySound("blip", 1.0f, 1.0f), nullptr);
    // This clip does not exist and would normally log an error. Silence here shows that the sound
    // switch is consulted before the missing clip is reported.
    EXPECT_EQ(AudioController::PlaySound("no-such-sound", 1.0f, 1.0f), nullptr);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(controller.soundSources.empty());
    EXPECT_NEAR(Level(), TONE_RMS * 0.5, TONE_RMS * 0.5 * LEVEL_TOLERANCE);
    controller.SetIsSound(true);
    EXPECT_NE(AudioController::PlaySound("blip", 1.0f, 1.0f), nullptr);
}

// A sound that a scene object plays itself (an alarm, a ticking) goes through the one-shot channel's group
// like the controller's own: the sound setting and the silent film's mute reach it while it plays, and a
// looping one muted is still running, heard again when sound comes back.
TEST_F(AudioControllerTest, SceneObjectsSoundsFollowTheSoundSettingAndTheMute) {
    AudioController& controller = Controller();
    auto* alarm = engine->world().CreateObject("Alarm")->AddComponent<eng::AudioSource>();
    alarm->SetPlayOnAwake(false);
    alarm->SetLoop(true);
    alarm->SetClipPath("Audio/Sounds/long");
    alarm->SetVolume(0.8f);
    alarm->Play();
    const struct {
        const char* what;
        float setting;
        bool sound;
        double heard;
    } steps[] = {
        {"full setting", 1.0f, true, 0.8},
        {"setting lowered while it plays", 0.5f, true, 0.8 * 0.5},
        {"muted", 0.5f, false, 0.0},
        {"back on", 0.5f, true, 0.8 * 0.5},
        {"setting at nothing", 0.0f, true, 0.0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        AudioController::State().soundVolume = step.setting;
        controller.SetIsSound(step.sound);
        const double level = Level();
        if (step.heard == 0.0)
            EXPECT_LT(level, TONE_RMS * 0.01);
        else
            EXPECT_NEAR(level, TONE_RMS * step.heard, TONE_RMS * step.heard * LEVEL_TOLERANCE);
        EXPECT_TRUE(alarm->IsPlaying()) << "silenced, never stopped";
    }
}

TEST_F(AudioControllerTest, MissingClipsLogTheirErrorAndLeaveTheChannelsAlone) {
    AudioController& controller = Controller();
    AudioController::LoopMusic("Shop2", 1.0f);
    AudioController::LoopAmbient("Wind", 1.0f);
    Frames(2);
    // Capturing starts after the valid requests, so the entries found below come from the failing
    // ones.
    LogCapture log;
    EXPECT_EQ(AudioController::PlaySound("nope", 1.0f, 1.0f), nullptr);
    AudioController::LoopMusic("gone", 1.0f);
    AudioController::LoopAmbient("lost", 1.0f);
    // The messages name the path below "Audio/", while ClipPath includes that folder. Neither
    // carries the file extension.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AudioController PlaySound error: Sounds/nope"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AudioController LoopMusic error: Music/gone"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AudioController LoopAmbient error: Ambient/lost"));
    EXPECT_TRUE(controller.soundSources.empty());
    // A failed request must not disturb the channel: the previous track stays assigned and goes on
    // playing.
    EXPECT_EQ(controller.musicSource->ClipPath(), "Audio/Music/Shop2");
    EXPECT_TRUE(controller.musicSource->IsPlaying());
    EXPECT_EQ(controller.ambientSource->ClipPath(), "Audio/Ambient/Wind");
    EXPECT_TRUE(controller.ambientSource->IsPlaying());
}

TEST_F(AudioControllerTest, StoredVolumesLoadClampedAndSaveAsThreeKeys) {
    struct Case {
        bool marked; // "audio_config" set to 1
        float storedMusic;
        float storedSound;
        float music;
        float sound;
    };
    const Case cases[] = {
        {true, 1.3f, -0.2f, 1.0f, 0.0f},
        {true, -0.2f, 7.0f, 0.0f, 1.0f},
        {true, 0.4f, 0.7f, 0.4f, 0.7f},
        {false, 0.3f, 0.3f, 1.0f, 1.0f}, // without the marker the stored values are not used
    };
    AudioController& controller = Controller();
    eng::Store& store = engine->store();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "marked " << c.marked << " music " << c.storedMusic << " sound " << c.storedSound);
        store.DeleteAll();
        if (c.marked) store.SetInt(AudioController::KEY_AUDIO_CONFIG, 1);
        store.SetFloat(AudioController::KEY_MUSIC_VOLUME, c.storedMusic);
        store.SetFloat(AudioController::KEY_SOUND_VOLUME, c.storedSound);
        controller.LoadSettings();
        EXPECT_FLOAT_EQ(AudioController::State().musicVolume, c.music);
        EXPECT_FLOAT_EQ(AudioController::State().soundVolume, c.sound);
    }

    // First start: an empty store means full volumes; one step on the settings screen writes all three keys.
    store.DeleteAll();
    controller.LoadSettings();
    EXPECT_FLOAT_EQ(AudioController::State().musicVolume, 1.0f);
    EXPECT_FLOAT_EQ(AudioController::State().soundVolume, 1.0f);
    AudioController::State().musicVolume = 0.9f;
    controller.SaveSettings();
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"audio_config", "music_volume", "sound_volume"}));
    EXPECT_EQ(store.GetInt(AudioController::KEY_AUDIO_CONFIG), 1);
    EXPECT_FLOAT_EQ(store.GetFloat(AudioController::KEY_MUSIC_VOLUME), 0.9f);
    EXPECT_FLOAT_EQ(store.GetFloat(AudioController::KEY_SOUND_VOLUME), 1.0f);
}

// Variant names are the base name plus a number from 1 to num inclusive. A draw of 0 or 4 would
// find no clip, return null and stop the test at the ASSERT.
TEST_F(AudioControllerTest, RandomVariantsCoverOneToNumEvenly) {
    Controller();
    std::map<std::string, int> played;
    constexpr int DRAWS = 600;
    for (int i = 0; i < DRAWS; ++i) {
        eng::AudioSource* source = AudioController::PlaySoundRnd("bang", 3, 0.5f, 1.0f);
        ASSERT_NE(source, nullptr);
        ++played[source->ClipPath()];
        // Twenty sources start between pauses, and the 3-frame clips are over within the 5 frames
        // run here, so the list of sources stays short.
        if (i % 20 == 19) Frames(5); // let the sweep keep up
    }
    ASSERT_EQ(played.size(), 3u);
    for (const char* clip : {"Audio/Sounds/bang1", "Audio/Sounds/bang2", "Audio/Sounds/bang3"}) {
        SCOPED_TRACE(clip);
        // The expected count is 200 with 60 allowed either way. The standard deviation for 600
        // fair draws is about 11.5, so chance alone practically never fails this.
        EXPECT_NEAR(played[clip], DRAWS / 3, DRAWS / 10);
    }
}

TEST_F(AudioControllerTest, CurrentMusicNameIsTheTrackPlayingOrEmpty) {
    // Has to run before Controller(). It also relies on the static instance not outliving the
    // engine of an earlier test.
    EXPECT_EQ(AudioController::CurrentMusicName(), "") << "no controller, no music";
    Controller();
    EXPECT_EQ(AudioController::CurrentMusicName(), "");
    AudioController::LoopMusic("Shop2", 1.0f);
    Frames(1);
    // The bare track name comes back, without the "Audio/Music/" folder that ClipPath reports.
    EXPECT_EQ(AudioController::CurrentMusicName(), "Shop2");
    AudioController::StopMusic();
    EXPECT_EQ(AudioController::CurrentMusicName(), "");
}

TEST_F(AudioControllerTest, WithoutAControllerRequestsAreIgnored) {
    LogCapture log;
    EXPECT_EQ(AudioController::PlaySound("blip", 1.0f, 1.0f), nullptr);
    AudioController::LoopMusic("Shop2", 1.0f);
    AudioController::MuffleMusic(0.0f, 1.0f, 1.0f);
    AudioController::StopVoice();
    Frames(2);
    // Counting starts in the audio system catches a sound that played despite the null result. The
    // log check covers errors alone, so warnings are allowed.
    EXPECT_EQ(audio->OneShotsStarted() + audio->LoopsStarted(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

} // namespace
