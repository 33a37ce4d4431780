// Voice bookkeeping: the voice cap, handles that outlive their voice, statistics, the audio log and
// recording.
#include "AudioRig.h"
#include "engine/audio/WavReader.h"
#include "engine/scene/Engine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace {

using audiotest::AudioRig;
using audiotest::SignalMeter;
using audiotest::TONE_RMS;
using eng::AudioMode;
using eng::AudioSystem;
using eng::LogCapture;
using eng::LogLevel;
using eng::VoiceHandle;
using eng::VoiceState;

// Plays generated tones through the AudioSystem of an AudioRig and checks what the system reports
// about its voices and, in loopback mode, what is heard. A test usually makes a clip with Tone,
// starts it with Play and keeps the returned VoiceHandle to ask for state and position, while Run
// moves time on and returns the stereo mix for SignalMeter to measure. The audio log and a
// recording are read back from files in the rig's directory, after the system has been told to
// stop writing them. The last test builds engines directly to check where the system is
// registered.
TEST(AudioVoices, MoreOneShotsThanVoicesCutTheOldestOnes) {
    for (AudioMode mode : {AudioMode::Loopback, AudioMode::Silent}) {
        SCOPED_TRACE(mode == AudioMode::Loopback ? "loopback" : "silent");
        AudioRig rig(mode);
        // One second outlasts the 40 frames run below, so a voice that has stopped was cut and did
        // not simply end.
        auto clip = rig.Tone("shot", {.seconds = 1.0, .amplitude = 0.01});
        std::vector<VoiceHandle> voices;
        for (int i = 0; i < 40; ++i) {
            voices.push_back(rig.Audio().Play(clip));
            rig.Run(1);
        }
        EXPECT_EQ(rig.Audio().ActiveVoices(), eng::DEFAULT_MAX_VOICES);
        // 40 starts with 32 voices leave 8 to cut, and the oldest go first: voices 0 to 7. The 8
        // depends on DEFAULT_MAX_VOICES and has to change with it.
        for (int i = 0; i < 40; ++i)
            EXPECT_EQ(rig.Audio().State(voices[i]), i < 8 ? VoiceState::Cut : VoiceState::Playing)
                << "voice " << i;
        EXPECT_EQ(rig.Audio().OneShotsStarted(), 40);
    }
}

TEST(AudioVoices, LoopsAreNeverCutForAOneShot) {
    LogCapture log;
    // With three voices, music, first and second fill the cap. The third one-shot needs a slot,
    // and though music is the oldest voice it loops, so first is cut instead.
    AudioRig rig(AudioMode::Loopback, 3);
    auto clip = rig.Tone("tone", {.seconds = 1.0});
    auto music = rig.Audio().Play(clip, {.loop = true, .channel = "Music"});
    auto first = rig.Audio().Play(clip);
    auto second = rig.Audio().Play(clip);
    auto third = rig.Audio().Play(clip);
    EXPECT_TRUE(rig.Audio().IsPlaying(music));
    EXPECT_EQ(rig.Audio().State(first), VoiceState::Cut);
    EXPECT_TRUE(rig.Audio().IsPlaying(second));
    EXPECT_TRUE(rig.Audio().IsPlaying(third));

    // With every voice looping there is nothing to cut: the new sound fails, with a warning, and nothing
    // else.
    rig.Audio().SetLoop(second, true);
    // Looping can be switched on while a voice plays, and from then on that voice is protected
    // from cutting too.
    rig.Audio().SetLoop(third, true);
    auto refused = rig.Audio().Play(clip);
    EXPECT_TRUE(refused.IsNull());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Audio/Sounds/tone"));
    EXPECT_EQ(rig.Audio().ActiveVoices(), 3);
}

TEST(AudioVoices, AnOldHandleNeverReachesTheVoiceThatReusedItsSlot) {
    AudioRig rig;
    auto clip = rig.Tone("tone", {.seconds = 1.0});
    auto old = rig.Audio().Play(clip);
    rig.Audio().Stop(old);
    std::vector<VoiceHandle> later;
    // Each round stops its voice before the next starts, so slots come free for reuse, and only
    // the last of the 300 stays playing. If one slot served every round, a reuse counter of eight
    // bits would wrap on the way.
    for (int i = 0; i < 300; ++i) {
        later.push_back(rig.Audio().Play(clip));
        if (i < 299) rig.Audio().Stop(later.back());
    }
    const VoiceHandle live = later.back();
    EXPECT_NE(old, live);
    // Each call through a stale handle must do nothing. One that got through would silence, move
    // or stop the live voice, which the checks below would show.
    rig.Audio().Stop(old);
    rig.Audio().SetVolume(old, 0.0f);
    rig.Audio().SetPosition(old, 100);
    later.pop_back();
    for (const VoiceHandle& stale : later) {
        rig.Audio().SetVolume(stale, 0.0f);
        rig.Audio().Stop(stale);
    }
    EXPECT_TRUE(rig.Audio().IsPlaying(live));
    // No frame has run since the live voice started, so any position but 0 would have come from
    // SetPosition on the old handle.
    EXPECT_EQ(rig.Audio().Position(live), 0);
    // Full tone level shows that none of the zero volumes reached the live voice.
    EXPECT_NEAR(SignalMeter::Rms(SignalMeter::Channel(rig.Run(10), 0)), TONE_RMS, TONE_RMS * 0.05);
    EXPECT_NE(rig.Audio().State(old), VoiceState::Playing);
    EXPECT_EQ(rig.Audio().State(VoiceHandle{}), VoiceState::Unknown);
}

TEST(AudioVoices, AMissingClipLogsAnErrorNamingItAndPlaysNothing) {
    AudioRig rig;
    LogCapture log;
    auto clip = rig.Audio().LoadClip("Audio/Sounds/no-such-sound");
    EXPECT_FALSE(clip);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Audio/Sounds/no-such-sound"));
    // A failed load gives a null clip, which Play accepts: it returns a null handle that can still
    // be queried, and no start is counted.
    auto voice = rig.Audio().Play(clip);
    EXPECT_TRUE(voice.IsNull());
    EXPECT_FALSE(rig.Audio().IsPlaying(voice));
    EXPECT_EQ(rig.Audio().Position(voice), 0);
    EXPECT_EQ(rig.Audio().OneShotsStarted(), 0);
    EXPECT_EQ(SignalMeter::Peak(rig.Run(2)), 0.0);
}

TEST(AudioVoices, CountsOneShotsAndLoopsStarted) {
    AudioRig rig(AudioMode::Silent);
    auto clip = rig.Tone("tone");
    rig.Audio().Play(clip);
    rig.Audio().Play(clip, {.loop = true});
    rig.Audio().Play(clip);
    // A null clip counts as neither kind, which leaves two one-shots and one loop.
    rig.Audio().Play(nullptr);
    EXPECT_EQ(rig.Audio().OneShotsStarted(), 2);
    EXPECT_EQ(rig.Audio().LoopsStarted(), 1);
}

TEST(AudioVoices, TheAudioLogHasOneLinePerSoundStarted) {
    AudioRig rig;
    const std::string logPath = rig.dir.PathOf("audio.log");
    ASSERT_TRUE(rig.Audio().SetAudioLog(logPath));
    auto jump = rig.Tone("jump3");
    rig.dir.WriteSine("Audio/Music/@Velmar Main Menu.wav", {});
    auto menu = rig.Audio().LoadClip("Audio/Music/@Velmar Main Menu");
    // The frame number set here becomes the first column of the lines logged until the next
    // SetFrame.
    rig.Audio().SetFrame(12);
    rig.Audio().Play(jump, {.volume = 0.25f, .pitch = 1.1f});
    rig.Audio().Play(nullptr);
    rig.Audio().SetFrame(40);
    rig.Audio().Play(menu, {.volume = 0.5f, .loop = true, .channel = "Music"});
    ASSERT_TRUE(rig.Audio().SetAudioLog(""));

    std::ifstream in(logPath);
    std::stringstream text;
    text << in.rdbuf();
    // Columns are frame, channel, clip path, volume and pitch, split by tabs. A sound with no
    // channel given is logged under Sound, an unset pitch as 1, and the null clip leaves no line.
    EXPECT_EQ(text.str(), "12\tSound\tAudio/Sounds/jump3\t0.25\t1.1\n"
                          "40\tMusic\tAudio/Music/@Velmar Main Menu\t0.5\t1\n");
}

TEST(AudioVoices, RecordsTheLoopbackMixToAWavFile) {
    AudioRig rig;
    const std::string wavPath = rig.dir.PathOf("mix.wav");
    ASSERT_TRUE(rig.Audio().StartRecording(wavPath));
    rig.Audio().Play(rig.Tone("tone", {.seconds = 0.25}), {.volume = 0.5f});
    // 30 frames come to half a second, 22050 samples per channel at 44100 Hz, while the tone fills
    // only the first 11025.
    rig.Run(30);
    rig.Audio().StopRecording();

    std::ifstream in(wavPath, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto result = eng::WavReader::Decode(bytes);
    ASSERT_TRUE(result.pcm) << result.error;
    EXPECT_EQ(result.pcm->channels, 2);
    EXPECT_EQ(result.pcm->sampleRate, 44100);
    ASSERT_EQ(result.pcm->samples.size(), 22050u * 2);
    std::vector<float> left;
    // Samples are interleaved left and right, so a step of two keeps the left channel, scaled from
    // 16 bits to the range -1 to 1.
    for (size_t i = 0; i < result.pcm->samples.size(); i += 2)
        left.push_back(result.pcm->samples[i] / 32768.0f);
    const std::span<const float> all(left);
    EXPECT_NEAR(SignalMeter::Rms(all.subspan(0, 11025)), TONE_RMS * 0.5, TONE_RMS * 0.5 * 0.02);
    // After the tone ends the mix must be exactly zero, not merely quiet.
    EXPECT_EQ(SignalMeter::Peak(all.subspan(11025)), 0.0);
}

TEST(AudioVoices, RecordingNeedsTheLoopbackMode) {
    AudioRig rig(AudioMode::Silent);
    LogCapture log;
    EXPECT_FALSE(rig.Audio().StartRecording(rig.dir.PathOf("mix.wav")));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "loopback"));
}

TEST(AudioVoices, AnEnginesSoundIsInItsServicesWhileItLives) {
    eng::Log::SetEchoToStderr(false);
    eng::Engine engine(eng::EngineConfig{});
    EXPECT_EQ(engine.services().Find<AudioSystem>(), nullptr);
    {
        // The inner block ends the audio system while the engine still lives, so the lookup after
        // it shows that the system took itself out of the services.
        AudioSystem audio(engine, {.mode = AudioMode::Silent});
        EXPECT_EQ(engine.services().Find<AudioSystem>(), &audio);
        // A second engine's world never sees it.
        eng::Engine other(eng::EngineConfig{});
        EXPECT_EQ(other.services().Find<AudioSystem>(), nullptr);
    }
    EXPECT_EQ(engine.services().Find<AudioSystem>(), nullptr);
    eng::Log::SetEchoToStderr(true);
}

} // namespace
