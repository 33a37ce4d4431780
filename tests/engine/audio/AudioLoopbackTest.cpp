// What the loopback mix really contains: the level, the pitch and the timing of the voices played.
#include "AudioRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using audiotest::AudioRig;
using audiotest::FRAME;
using audiotest::FRAME_SAMPLES;
using audiotest::SignalMeter;
using audiotest::TONE_RMS;
using eng::AudioSystem;
using eng::PlayParams;
using eng::VoiceState;

// The levels are RMS values per side; the frequency is in Hz and comes from the left side only.
struct Heard {
    double left;
    double right;
    double frequency;
};

// Takes an interleaved stereo mix and splits it first, because a frequency read from interleaved
// samples would be wrong.
Heard Measure(const std::vector<float>& mix) {
    auto left = SignalMeter::Channel(mix, 0);
    auto right = SignalMeter::Channel(mix, 1);
    return {SignalMeter::Rms(left), SignalMeter::Rms(right),
            SignalMeter::Frequency(left, AudioSystem::OUTPUT_RATE)};
}

TEST(AudioLoopback, PlaysAClipAtTheVolumeAndPitchAsked) {
    struct Case {
        float volume;
        float pitch;
        int clipRate;
        int channels;
        eng::LoopbackFormat format;
    };
    // The clip's rate must not change what is heard. Volume 0.6 and pitch 2 at 22050 Hz should
    // give an RMS of about 0.212 and 882 Hz, just as a 44100 Hz clip would. The Int16 rows check
    // that the other mix format is converted to the same float scale.
    const Case cases[] = {
        {1.0f, 1.0f, 44100, 1, eng::LoopbackFormat::Float32},
        {0.5f, 1.0f, 44100, 1, eng::LoopbackFormat::Float32},
        {0.25f, 1.5f, 44100, 1, eng::LoopbackFormat::Float32},
        {0.8f, 0.5f, 44100, 2, eng::LoopbackFormat::Float32},
        {0.6f, 2.0f, 22050, 1, eng::LoopbackFormat::Float32},
        {0.5f, 1.0f, 11025, 2, eng::LoopbackFormat::Int16},
        {0.3f, 1.25f, 44100, 1, eng::LoopbackFormat::Int16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "volume " << c.volume << " pitch " << c.pitch << " rate " << c.clipRate
                     << " channels " << c.channels << " int16 " << (c.format == eng::LoopbackFormat::Int16));
        AudioRig rig(eng::AudioMode::Loopback, eng::DEFAULT_MAX_VOICES, c.format);
        // In another mode the measurements below would say nothing about the mix, so the case
        // stops here.
        ASSERT_EQ(rig.Audio().Mode(), eng::AudioMode::Loopback);
        auto clip = rig.Tone("tone", {.seconds = 2.0, .sampleRate = c.clipRate, .channels = c.channels});
        ASSERT_TRUE(rig.Audio().IsPlaying(rig.Audio().Play(clip, {.volume = c.volume, .pitch = c.pitch})));
        rig.Run(1); // past the gain ramp OpenAL applies when a source starts
        // At pitch 2 the 2 s clip lasts 60 frames, so the 31 frames run here stay inside it and no
        // silence lowers the RMS.
        Heard heard = Measure(rig.Run(30));
        EXPECT_NEAR(heard.left, TONE_RMS * c.volume, TONE_RMS * c.volume * 0.02);
        EXPECT_NEAR(heard.right, heard.left, 1e-3) << "a 2D sound is as loud on both sides";
        EXPECT_NEAR(heard.frequency, 441.0 * c.pitch, 441.0 * c.pitch * 0.02);
    }
}

TEST(AudioLoopback, VolumeAndPitchChangesReachAPlayingVoice) {
    AudioRig rig;
    auto voice = rig.Audio().Play(rig.Tone("tone", {.seconds = 3.0}), {.volume = 1.0f});
    rig.Run(2);
    rig.Audio().SetVolume(voice, 0.25f);
    rig.Audio().SetPitch(voice, 2.0f);
    // This frame is thrown away so that the change from the old level and pitch stays out of the
    // measurement.
    rig.Run(1);
    Heard heard = Measure(rig.Run(20));
    EXPECT_NEAR(heard.left, TONE_RMS * 0.25, TONE_RMS * 0.25 * 0.02);
    EXPECT_NEAR(heard.frequency, 882.0, 882.0 * 0.02);
}

TEST(AudioLoopback, MixesExactlyTheTimeEachUpdateCovers) {
    struct Case {
        double seconds;
        int updates;
        int64_t frames;
    };
    // One update at 1/144 s covers 306.25 frames. Dropping the fraction each time would give 144 *
    // 306 = 44064, so the remainder has to be carried over to reach 44100. Zero, negative and NaN
    // times must mix nothing.
    const Case cases[] = {
        {1.0 / 60.0, 60, 44100},
        {1.0 / 30.0, 30, 44100},
        {1.0 / 144.0, 144, 44100},
        {0.01, 7, 3087},
        {1.0 / 60.0, 1, 735},
        {0.0, 5, 0},
        {-1.0, 3, 0},
        {std::numeric_limits<double>::quiet_NaN(), 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.updates << " x " << c.seconds);
        AudioRig rig;
        auto mix = rig.Run(c.updates, c.seconds);
        EXPECT_EQ(rig.Audio().RenderedFrames(), c.frames);
        // Each stereo frame is two floats, so the collected mix is twice as long as the frame
        // count.
        EXPECT_EQ(static_cast<int64_t>(mix.size()), c.frames * 2);
    }
}

TEST(AudioLoopback, AOneShotEndsWhenItsClipIsOverAndReadsAsPlayedToTheEnd) {
    struct Case {
        float pitch;
        int lastPlayingFrame; // 11025 samples at 735 per frame and pitch: the frame in which the clip runs
                              // out
    };
    // 11025 / 735 = 15 frames at pitch 1. At pitch 2 it is 7.5, so the clip runs out halfway
    // through frame 8; at pitch 0.5 it is 30.
    const Case cases[] = {{1.0f, 15}, {2.0f, 8}, {0.5f, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch);
        AudioRig rig;
        auto voice = rig.Audio().Play(rig.Tone("blip", {.seconds = 0.25}), {.pitch = c.pitch});
        EXPECT_EQ(rig.Audio().Length(voice), 11025);
        int64_t lastPosition = 0;
        // Stops one frame short of the last, and the position must grow in every frame before it.
        for (int frame = 1; frame < c.lastPlayingFrame; ++frame) {
            rig.Run(1);
            ASSERT_TRUE(rig.Audio().IsPlaying(voice)) << "frame " << frame;
            EXPECT_GT(rig.Audio().Position(voice), lastPosition);
            lastPosition = rig.Audio().Position(voice);
        }
        auto lastFrame = rig.Run(1);
        // At pitch 2 only half of this frame carries sound, which still leaves an RMS of about
        // 0.25, well over the limit.
        EXPECT_GT(SignalMeter::Rms(lastFrame), 0.1) << "the end of the clip is still heard";
        EXPECT_EQ(rig.Audio().State(voice), VoiceState::Finished);
        // A finished voice reads its full length, unlike a stopped one, which reads 0.
        EXPECT_EQ(rig.Audio().Position(voice), rig.Audio().Length(voice));
        EXPECT_EQ(rig.Audio().ActiveVoices(), 0);
        EXPECT_EQ(SignalMeter::Peak(rig.Run(1)), 0.0);
    }
}

TEST(AudioLoopback, ALoopingVoicePlaysOnPastItsLengthUntilLoopingIsTurnedOff) {
    AudioRig rig;
    auto clip = rig.Tone("loop", {.seconds = 0.1});
    auto voice = rig.Audio().Play(clip, {.loop = true, .channel = "Ambient"});
    rig.Run(28);
    auto mix = rig.Run(1);
    EXPECT_TRUE(rig.Audio().IsPlaying(voice));
    EXPECT_NEAR(SignalMeter::Rms(SignalMeter::Channel(mix, 0)), TONE_RMS, TONE_RMS * 0.05);
    // 29 * 735 = 21315 samples is four passes of 4410 and 3675 more, so the position is that
    // within the current pass, not the total played.
    EXPECT_EQ(rig.Audio().Position(voice), 29 * FRAME_SAMPLES % 4410);
    EXPECT_TRUE(rig.Audio().IsChannelPlaying("Ambient"));

    rig.Audio().SetLoop(voice, false);
    // Seven frames are 5145 samples, more than a whole pass, so the voice must end wherever in the
    // clip it was when looping was turned off.
    rig.Run(7); // at most one more pass of 4410 samples
    EXPECT_EQ(rig.Audio().State(voice), VoiceState::Finished);
    EXPECT_FALSE(rig.Audio().IsChannelPlaying("Ambient"));
}

TEST(AudioLoopback, AStoppedVoiceIsSilentAtOnce) {
    AudioRig rig;
    auto voice = rig.Audio().Play(rig.Tone("tone", {.seconds = 2.0}), {.loop = true});
    rig.Run(3);
    rig.Audio().Stop(voice);
    EXPECT_EQ(rig.Audio().State(voice), VoiceState::Stopped);
    EXPECT_EQ(rig.Audio().Position(voice), 0);
    // The peak has to be exactly zero from the first frame after the stop, so no tail already
    // queued may still be heard.
    EXPECT_EQ(SignalMeter::Peak(rig.Run(2)), 0.0);
    rig.Audio().Stop(voice); // a second stop does nothing
    EXPECT_EQ(rig.Audio().ActiveVoices(), 0);
}

TEST(AudioLoopback, RewindingToZeroPlaysTheClipAgainFromItsStart) {
    AudioRig rig;
    auto voice = rig.Audio().Play(rig.Tone("tone", {.seconds = 0.5}));
    rig.Run(20);
    EXPECT_EQ(rig.Audio().Position(voice), 20 * FRAME_SAMPLES);
    // 14700 of 22050 samples have been played here. Without the rewind the voice would end after
    // 10 more frames, so still playing after 29 shows that it started over.
    rig.Audio().SetPosition(voice, 0);
    EXPECT_EQ(rig.Audio().Position(voice), 0);
    rig.Run(29); // 30 frames make the 22050 samples of the clip
    EXPECT_TRUE(rig.Audio().IsPlaying(voice));
    rig.Run(1);
    EXPECT_EQ(rig.Audio().State(voice), VoiceState::Finished);
}

TEST(AudioLoopback, StartsAndSeeksWithinTheClip) {
    AudioRig rig;
    auto clip = rig.Tone("tone", {.seconds = 0.5});
    // Leaves exactly one frame of sound, 735 samples, so a single update finishes the voice.
    auto late = rig.Audio().Play(clip, {.startSample = 22050 - FRAME_SAMPLES});
    EXPECT_EQ(rig.Audio().Position(late), 22050 - FRAME_SAMPLES);
    rig.Run(1);
    EXPECT_EQ(rig.Audio().State(late), VoiceState::Finished);

    auto voice = rig.Audio().Play(clip);
    // No frame is run between a seek and the read that follows, so the clamped position has to
    // show at once. The range is 0 to 22049, the last index of a clip of 22050 samples.
    rig.Audio().SetPosition(voice, 1'000'000);
    EXPECT_EQ(rig.Audio().Position(voice), 22049) << "a seek past the end lands on the last sample";
    rig.Audio().SetPosition(voice, -5);
    EXPECT_EQ(rig.Audio().Position(voice), 0);
}

} // namespace
