// The AudioSource component inside a running engine: fields from data, play on enable, the end of a one-shot
// as a sweep sees it, rewinding, and sound that goes on through a scene load.
#include "engine/audio/AudioSource.h"
#include "AudioRig.h"
#include "engine/assets/Resources.h"
#include "engine/core/World.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using audiotest::ClipFixtureDir;
using audiotest::SignalMeter;
using audiotest::TONE_RMS;
using eng::AudioSource;
using eng::LogCapture;
using eng::LogLevel;

// Runs a real engine over a temporary assets root, with a loopback audio system whose mix the
// tests can measure. Time advances only through RunFrame, one frame being 735 samples at 44100 Hz,
// so positions can be checked exactly.
class AudioSourceTest : public testing::Test {
protected:
    AudioSourceTest() {
        eng::Log::SetEchoToStderr(false);
        // 0.25 s is 11025 samples, exactly 15 frames. The hum's 4410 samples last 6 frames, so a
        // test that runs longer than that depends on looping.
        dir.WriteSine("Audio/Sounds/blip.wav", {.seconds = 0.25});
        dir.WriteSine("Audio/Ambient/hum.wav", {.seconds = 0.1});
        eng::EngineConfig config;
        config.assetsRoot = dir.Root();
        engine = std::make_unique<eng::Engine>(config);
        audio =
            std::make_unique<eng::AudioSystem>(*engine, eng::AudioSettings{.mode = eng::AudioMode::Loopback});
        // The engine gets a plain pointer; the fixture keeps ownership and has to destroy the
        // system itself.
        engine->AddSystem(audio.get());
    }
    ~AudioSourceTest() override {
        audio.reset(); // before the engine, as the host tears down
        engine.reset();
        eng::Log::SetEchoToStderr(true);
    }

    // Set up while inactive, as data sets fields before the object wakes.
    AudioSource* NewSource(const std::string& clip, bool playOnAwake = false) {
        eng::GameObject* speaker = engine->world().CreateObject("Speaker");
        speaker->SetActive(false);
        auto* source = speaker->AddComponent<AudioSource>();
        source->SetPlayOnAwake(playOnAwake);
        source->SetClipPath(clip);
        // Waking the object is what starts a source with play on awake, so such a source is
        // already playing when it is returned.
        speaker->SetActive(true);
        return source;
    }

    // Frames through the engine; the audio system mixes at the end of each.
    std::vector<float> Frames(int count) {
        std::vector<float> mix;
        for (int i = 0; i < count; ++i) {
            engine->RunFrame();
            // Copied after every frame because LastRendered covers just the latest one. The
            // samples are interleaved stereo, hence the Channel(…, 0) calls in the tests to get
            // the left side.
            mix.insert(mix.end(), audio->LastRendered().begin(), audio->LastRendered().end());
        }
        return mix;
    }

    ClipFixtureDir dir;
    eng::Services& services() { return engine->services(); }

    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<eng::AudioSystem> audio;
};

TEST_F(AudioSourceTest, FieldsFromATemplateAndPlayOnAwake) {
    const std::string logPath = dir.PathOf("audio->log");
    // Set before the object is made, so that the start of its sound is logged.
    audio->SetAudioLog(logPath);
    dir.WriteText("Objects/Humming.json",
                  R"({"name": "Humming", "components": [{"type": "AudioSource", "clip": "Audio/Ambient/hum",
              "volume": 0.5, "pitch": 1.5, "loop": true, "playOnAwake": true, "channel": "Ambient"}]})");
    engine->RunFrame();
    eng::GameObject* humming = eng::Instantiate(services(), "Objects/Humming");
    ASSERT_NE(humming, nullptr);
    auto* source = humming->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->ClipPath(), "Audio/Ambient/hum");
    EXPECT_TRUE(source->Loop());
    EXPECT_TRUE(source->IsPlaying()) << "it started when it became enabled";

    // This frame's mix is thrown away: it holds the gain ramp of the source's start, which would
    // pull the measured loudness down.
    Frames(1);
    auto heard = Frames(20);
    auto left = SignalMeter::Channel(heard, 0);
    EXPECT_NEAR(SignalMeter::Rms(left), TONE_RMS * 0.5, TONE_RMS * 0.5 * 0.05);
    EXPECT_NEAR(SignalMeter::Frequency(left, 44100), 441.0 * 1.5, 441.0 * 1.5 * 0.02);
    // 21 frames are 0.35 s, which at pitch 1.5 uses up 0.525 s of clip, more than five passes.
    EXPECT_TRUE(source->IsPlaying()) << "it loops past its 0.1 s";

    audio->SetAudioLog("");
    std::stringstream text;
    text << std::ifstream(logPath).rdbuf();
    // One line for the start, with the channel, clip, volume and pitch from the template; the
    // later passes of the loop add none.
    EXPECT_EQ(text.str(), "1\tAmbient\tAudio/Ambient/hum\t0.5\t1.5\n");
}

TEST_F(AudioSourceTest, DisablingStopsItAndEnablingPlaysItAgain) {
    AudioSource* source = NewSource("Audio/Sounds/blip", true);
    EXPECT_TRUE(source->IsPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    // Disabling counts as a stop, so the position goes back to 0 instead of to the clip's end as
    // after playing out.
    EXPECT_EQ(source->TimeSamples(), 0);
    EXPECT_EQ(SignalMeter::Peak(Frames(2)), 0.0);
    // Play on awake applies at each enabling, not just the first.
    source->SetEnabled(true);
    EXPECT_TRUE(source->IsPlaying());

    AudioSource* quiet = NewSource("Audio/Sounds/blip", false);
    EXPECT_FALSE(quiet->IsPlaying()) << "without play on awake it waits for Play";
    // Play and Stop can also be sent by name, as data does; the result is 1 with the object's one
    // AudioSource.
    EXPECT_EQ(eng::SendOp(quiet->gameObject(), "Play"), 1);
    EXPECT_TRUE(quiet->IsPlaying());
    EXPECT_EQ(eng::SendOp(quiet->gameObject(), "Stop"), 1);
    EXPECT_FALSE(quiet->IsPlaying());
}

TEST_F(AudioSourceTest, AOneShotThatPlayedOutReadsAsAtItsEnd) {
    AudioSource* source = NewSource("Audio/Sounds/blip");
    source->Play();
    EXPECT_EQ(source->ClipSamples(), 11025);
    // 14 frames reach sample 10290 of 11025; the fifteenth plays the last 735.
    Frames(14);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_LT(source->TimeSamples(), source->ClipSamples());
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());
    // The position tells the two ways of being silent apart: the full length after playing out, 0
    // after Stop.
    EXPECT_EQ(source->TimeSamples(), source->ClipSamples());
    source->Stop();
    EXPECT_EQ(source->TimeSamples(), 0);
}

TEST_F(AudioSourceTest, AOneShotCutForNewerSoundsAlsoReadsAsAtItsEnd) {
    std::vector<AudioSource*> sources;
    // One sound more than there are voices, so the last Play has to take the voice of the oldest.
    // No frame runs in between, so the end position read below cannot come from time passing.
    for (int i = 0; i < eng::DEFAULT_MAX_VOICES + 1; ++i) {
        sources.push_back(NewSource("Audio/Sounds/blip"));
        sources.back()->Play();
    }
    EXPECT_FALSE(sources.front()->IsPlaying());
    EXPECT_EQ(sources.front()->TimeSamples(), sources.front()->ClipSamples());
    EXPECT_TRUE(sources.back()->IsPlaying());
}

TEST_F(AudioSourceTest, RewindsWhilePlayingAndStartsWhereItWasSet) {
    AudioSource* source = NewSource("Audio/Sounds/blip");
    source->Play();
    Frames(10);
    EXPECT_EQ(source->TimeSamples(), 7350);
    // Takes effect at once, without waiting for a frame.
    source->SetTimeSamples(0);
    EXPECT_EQ(source->TimeSamples(), 0);
    // Without the rewind, 7350 + 10290 samples would be well past the end at 11025.
    Frames(14);
    EXPECT_TRUE(source->IsPlaying()) << "a full clip again after the rewind";

    source->Stop();
    // On a stopped source the position is kept for the next Play. Here it leaves exactly one frame
    // of sound, so a single frame finishes it.
    source->SetTimeSamples(11025 - 735);
    EXPECT_EQ(source->TimeSamples(), 11025 - 735);
    source->Play();
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, VolumePitchAndLoopReachTheSoundPlaying) {
    AudioSource* source = NewSource("Audio/Ambient/hum");
    source->SetLoop(true);
    source->Play();
    Frames(2);
    source->SetVolume(0.25f);
    source->SetPitch(0.5f);
    // Lets the new volume and pitch settle before the measured frames begin.
    Frames(1);
    auto left = SignalMeter::Channel(Frames(20), 0);
    EXPECT_NEAR(SignalMeter::Rms(left), TONE_RMS * 0.25, TONE_RMS * 0.25 * 0.05);
    EXPECT_NEAR(SignalMeter::Frequency(left, 44100), 220.5, 220.5 * 0.02);
    source->SetLoop(false);
    // At half speed the 4410 samples take 8820 output samples, 12 frames, so 13 cover a whole pass
    // wherever the loop was when it was switched off.
    Frames(13); // at most one more pass of the 0.1 s clip at half speed
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, KeepsPlayingThroughASceneLoadWhenItsObjectSurvives) {
    dir.WriteText("Scenes/One.json", R"({"objects": []})");
    dir.WriteText("Scenes/Two.json", R"({"objects": []})");
    // A scene must be active first, so that the local source belongs to it and goes away with it.
    ASSERT_TRUE(engine->scenes().LoadNow("One"));
    AudioSource* music = NewSource("Audio/Ambient/hum");
    music->SetLoop(true);
    music->Play();
    engine->scenes().MarkPersistent(music->gameObject());
    AudioSource* local = NewSource("Audio/Ambient/hum");
    local->SetLoop(true);
    local->Play();
    // The plain pointer dangles once the load destroys the object, so its end is checked through
    // the handle.
    eng::Handle<AudioSource> localHandle(local);

    engine->scenes().LoadScene("Two");
    Frames(1);
    ASSERT_EQ(engine->scenes().ActiveSceneName(), "Two");
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(localHandle.IsEmpty());
    EXPECT_EQ(audio->ActiveVoices(), 1) << "the scene's own source stopped with its object";
}

TEST_F(AudioSourceTest, ClipsAreOneObjectPerPathAndAMissingOneLogsAnError) {
    AudioSource* source = NewSource("Audio/Sounds/blip");
    ASSERT_TRUE(source->Clip());
    EXPECT_EQ(source->Clip(), audio->LoadClip("Audio/Sounds/blip"));
    // The component, the audio system and the engine's resources all hand out the same clip
    // object, compared here by address.
    EXPECT_EQ(source->Clip().get(), engine->resources().Get<const eng::AudioClip>("Audio/Sounds/blip").get());

    // Opened after the good clip has loaded, so it records what the missing one causes.
    LogCapture log;
    AudioSource* missing = NewSource("Audio/Sounds/none");
    missing->Play();
    EXPECT_FALSE(missing->IsPlaying());
    EXPECT_EQ(missing->ClipSamples(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Audio/Sounds/none"));

    // Started again so that there is a sound for SetClip to end.
    source->Play();
    source->SetClip(audio->LoadClip("Audio/Ambient/hum"));
    EXPECT_FALSE(source->IsPlaying()) << "a new clip ends the old sound";
    // SetClip was given a clip and no path, so the path read back follows from the clip itself.
    EXPECT_EQ(source->ClipPath(), "Audio/Ambient/hum");
}

} // namespace
