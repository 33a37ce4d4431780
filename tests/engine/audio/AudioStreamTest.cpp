// Long Ogg tracks stream: heard through the loopback mix, a looped track's seam, a restart, seeks, two voices
// of one track, the end of a one-shot and a file cut short.
#include "AudioRig.h"

#include "engine/audio/AudioClipCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <span>
#include <thread>

namespace {

using audiotest::AudioRig;
using audiotest::ClipFixtureDir;
using audiotest::FRAME;
using audiotest::SignalMeter;
using audiotest::TONE_RMS;
using eng::AudioSystem;
using eng::LogCapture;
using eng::LogLevel;
using eng::VoiceState;

// 1 s of 441 Hz then 5 s of 882 Hz, mono at 44100 Hz, amplitude 0.5; both parts hold whole periods, so played
// in a loop the signal is continuous across the seam. Made with sox from two `synth sine` parts.
constexpr const char* TWO_TONES = "tones441-882-mono-44100-6s.ogg";
constexpr int64_t TWO_TONES_FRAMES = 6 * 44100;
// 5 s of 441 Hz, stereo at 22050 Hz.
constexpr const char* STEREO = "sine441-stereo-22050-5s.ogg";

std::shared_ptr<const eng::AudioClip> Track(AudioRig& rig, const char* fixture) {
    rig.dir.CopyIn(ClipFixtureDir::Fixture(fixture), std::string("Audio/Music/") + fixture);
    return rig.Audio().LoadClip(std::string("Audio/Music/") + fixture);
}

double FrequencyOf(std::span<const float> stereo) {
    return SignalMeter::Frequency(SignalMeter::Channel(stereo, 0), AudioSystem::OUTPUT_RATE);
}

// Frames [from, from + count) of an interleaved stereo mix.
std::span<const float> Part(const std::vector<float>& mix, int64_t from, int64_t count) {
    return std::span<const float>(mix).subspan(static_cast<size_t>(from) * 2, static_cast<size_t>(count) * 2);
}

TEST(AudioStream, LongOggTracksStreamAndShortOnesAreDecodedWhole) {
    ClipFixtureDir dir;
    dir.CopyIn(ClipFixtureDir::Fixture(TWO_TONES), "Audio/Music/long.ogg");
    dir.CopyIn(ClipFixtureDir::Fixture("sine441-mono-22050.ogg"), "Audio/Sounds/short.ogg");
    eng::AudioClipCache cache;
    auto long_ = cache.Load(dir.Root(), "Audio/Music/long");
    auto short_ = cache.Load(dir.Root(), "Audio/Sounds/short");
    ASSERT_TRUE(long_ && short_);
    EXPECT_TRUE(long_->IsStreamed());
    EXPECT_TRUE(long_->Samples().empty()) << "a streamed track keeps no decoded samples";
    EXPECT_EQ(long_->LengthSamples(), TWO_TONES_FRAMES);
    EXPECT_EQ(long_->SampleRate(), 44100);
    EXPECT_FALSE(short_->IsStreamed());
    EXPECT_EQ(short_->Samples().size(), 11025u);
}

TEST(AudioStream, ALoopedTrackGoesOnFromItsLastSampleToItsFirstWithoutAGapOrClick) {
    struct Case {
        const char* fixture;
        int64_t seam;         // the output frame where the second pass begins
        double firstHz;       // what the track opens with
        double steepestSlope; // the largest step between two output samples of the clean tone
    };
    const double step441 = 2.0 * 3.14159265 * 441.0 / 44100.0 * 0.5;
    const Case cases[] = {
        {TWO_TONES, TWO_TONES_FRAMES, 441.0, 2.0 * step441},
        {STEREO, 2 * 110250, 441.0, step441},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        AudioRig rig;
        auto clip = Track(rig, c.fixture);
        ASSERT_TRUE(clip && clip->IsStreamed());
        auto voice = rig.Audio().Play(clip, {.loop = true});
        const auto frames = static_cast<int>(std::ceil((c.seam + 44100) / (44100 * FRAME)));
        const auto mix = rig.Run(frames);
        ASSERT_TRUE(rig.Audio().IsPlaying(voice));
        EXPECT_LT(rig.Audio().Position(voice), clip->LengthSamples()) << "the position starts again";

        // No gap: every stretch of 256 frames around the seam is as loud as the tone.
        for (int64_t at = c.seam - 4096; at < c.seam + 4096; at += 256) {
            SCOPED_TRACE(testing::Message() << "frames from " << at);
            EXPECT_NEAR(SignalMeter::Rms(SignalMeter::Channel(Part(mix, at, 256), 0)), TONE_RMS,
                        TONE_RMS * 0.1);
        }
        // No click: no step across the seam is steeper than the tone's own (Vorbis moves samples a little).
        const auto left = SignalMeter::Channel(Part(mix, c.seam - 4096, 8192), 0);
        double steepest = 0.0;
        for (size_t i = 1; i < left.size(); ++i)
            steepest = std::max(steepest, std::fabs(static_cast<double>(left[i]) - left[i - 1]));
        EXPECT_LT(steepest, c.steepestSlope * 1.25);
        EXPECT_NEAR(FrequencyOf(Part(mix, c.seam + 2048, 22050)), c.firstHz, c.firstHz * 0.02);
        // The second pass is the first again, sample for sample (past the gain ramp of the source's start).
        const auto firstPass = SignalMeter::Channel(Part(mix, 1024, 8192), 0);
        const auto secondPass = SignalMeter::Channel(Part(mix, c.seam + 1024, 8192), 0);
        double apart = 0.0;
        for (size_t i = 0; i < firstPass.size(); ++i)
            apart = std::max(apart, std::fabs(static_cast<double>(firstPass[i]) - secondPass[i]));
        EXPECT_LT(apart, 1e-4) << "the second pass opens as the first did";
        double sidesApart = 0.0;
        for (size_t i = 0; i + 1 < mix.size(); i += 2)
            sidesApart = std::max(sidesApart, std::fabs(static_cast<double>(mix[i]) - mix[i + 1]));
        EXPECT_LT(sidesApart, 0.03) << "the tone is on both sides alike";
    }
}

TEST(AudioStream, OneLongStepHearsAStreamedTrackWholeAtAnyPitch) {
    // A stall hands the mix seconds at once: the queue of a second must not run dry inside them.
    for (const float pitch : {1.0f, 8.0f}) {
        SCOPED_TRACE(testing::Message() << "pitch " << pitch);
        AudioRig rig;
        auto voice = rig.Audio().Play(Track(rig, TWO_TONES), {.pitch = pitch, .loop = true});
        const auto mix = rig.Run(1, 7.0);
        ASSERT_EQ(mix.size(), 7u * 44100 * 2);
        for (int64_t at = 2048; at + 4410 <= 7 * 44100; at += 4410) {
            SCOPED_TRACE(testing::Message() << "frames from " << at);
            ASSERT_NEAR(SignalMeter::Rms(SignalMeter::Channel(Part(mix, at, 4410), 0)), TONE_RMS,
                        TONE_RMS * 0.1);
        }
        EXPECT_TRUE(rig.Audio().IsPlaying(voice));
    }
}

// The device mixes on its own thread in real time (the test runs have OpenAL's null device): the frames
// must keep its queue filled, and a stall that lets it run dry must not leave the track stuck.
TEST(AudioStream, OnADeviceTheStepsKeepATrackPlayingAndAStallDoesNotStopIt) {
    AudioRig rig(eng::AudioMode::Device);
    if (rig.Audio().Mode() != eng::AudioMode::Device) GTEST_SKIP() << "no sound device, not even a null one";
    auto voice = rig.Audio().Play(Track(rig, TWO_TONES), {.loop = true});
    using Clock = std::chrono::steady_clock;
    auto frames = [&](double seconds) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
            rig.Audio().Update(FRAME);
        }
    };
    frames(1.0);
    const int64_t afterASecond = rig.Audio().Position(voice);
    EXPECT_GT(afterASecond, 2 * 11025) << "past the buffers queued at the start";

    std::this_thread::sleep_for(std::chrono::milliseconds(1500)); // longer than the queue of a second
    rig.Audio().Update(FRAME);
    const int64_t afterTheStall = rig.Audio().Position(voice);
    frames(0.3);
    EXPECT_TRUE(rig.Audio().IsPlaying(voice));
    EXPECT_GT(afterTheStall, afterASecond + 22050) << "what was queued before the stall was heard";
    EXPECT_GT(rig.Audio().Position(voice), afterTheStall + 2205) << "the track goes on after the stall";
}

TEST(AudioStream, EachStartOfATrackBeginsAtItsStartAndVoicesOfOneTrackPlayApart) {
    AudioRig rig;
    auto clip = Track(rig, TWO_TONES);
    auto first = rig.Audio().Play(clip, {.loop = true});
    rig.Run(120); // two seconds in: the 882 Hz part
    EXPECT_NEAR(FrequencyOf(rig.Run(20)), 882.0, 882.0 * 0.02);

    rig.Audio().Stop(first);
    auto again = rig.Audio().Play(clip, {.loop = true});
    rig.Run(1);
    EXPECT_LT(rig.Audio().Position(again), 2 * 735);
    EXPECT_NEAR(FrequencyOf(rig.Run(30)), 441.0, 441.0 * 0.02) << "played again, it starts over";

    // A second voice of the same track while the first is in its 882 Hz part: the mix holds both tones, and
    // each voice's position is its own.
    rig.Run(60);
    auto second = rig.Audio().Play(clip, {.volume = 0.5f});
    rig.Run(1);
    EXPECT_GT(rig.Audio().Position(again), 44100);
    EXPECT_LT(rig.Audio().Position(second), 2 * 735);
    rig.Audio().Stop(again);
    EXPECT_NEAR(FrequencyOf(rig.Run(20)), 441.0, 441.0 * 0.02) << "the newer voice is at its own start";
}

TEST(AudioStream, StartsAndSeeksWhereItIsAsked) {
    struct Case {
        const char* what;
        int64_t start;
        int64_t seekTo; // -1: no seek
        double heardHz;
    };
    const Case cases[] = {
        {"started in the second part", 3 * 44100, -1, 882.0},
        {"sought into the second part", 0, 4 * 44100, 882.0},
        {"sought back into the first part", 3 * 44100, 22050, 441.0},
        {"sought past the end", 0, 10'000'000, 882.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioRig rig;
        auto clip = Track(rig, TWO_TONES);
        auto voice = rig.Audio().Play(clip, {.loop = true, .startSample = c.start});
        rig.Run(2);
        int64_t from = c.start + 2 * 735;
        if (c.seekTo >= 0) {
            rig.Audio().SetPosition(voice, c.seekTo);
            from = std::min(c.seekTo, TWO_TONES_FRAMES - 1);
            EXPECT_EQ(rig.Audio().Position(voice), from);
        }
        if (c.seekTo < TWO_TONES_FRAMES) {
            const auto heard = rig.Run(20);
            EXPECT_NEAR(FrequencyOf(heard), c.heardHz, c.heardHz * 0.02);
            EXPECT_NEAR(SignalMeter::Rms(SignalMeter::Channel(heard, 0)), TONE_RMS, TONE_RMS * 0.05);
            EXPECT_NEAR(static_cast<double>(rig.Audio().Position(voice)),
                        static_cast<double>(from + 20 * 735), 735.0);
        } else {
            rig.Run(2);
            EXPECT_LT(rig.Audio().Position(voice), 3 * 735) << "a loop sought to its last sample goes round";
        }
    }
}

TEST(AudioStream, AOneShotTrackEndsAtItsLengthInEveryMode) {
    for (eng::AudioMode mode : {eng::AudioMode::Loopback, eng::AudioMode::Silent}) {
        SCOPED_TRACE(mode == eng::AudioMode::Loopback ? "loopback" : "silent");
        AudioRig rig(mode);
        auto clip = Track(rig, TWO_TONES);
        auto voice = rig.Audio().Play(clip);
        rig.Run(359); // 5.983 s
        EXPECT_TRUE(rig.Audio().IsPlaying(voice));
        rig.Run(2);
        EXPECT_EQ(rig.Audio().State(voice), VoiceState::Finished);
        EXPECT_EQ(rig.Audio().Position(voice), TWO_TONES_FRAMES);
        if (mode == eng::AudioMode::Loopback) {
            EXPECT_EQ(SignalMeter::Peak(rig.Run(2)), 0.0);
        }
    }
}

TEST(AudioStream, ATrackCutShortPlaysItsWholePagesThenEnds) {
    AudioRig rig;
    std::ifstream in(ClipFixtureDir::Fixture(TWO_TONES), std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    bytes.resize(13000); // inside the last of four audio pages; the third ends at frame 195264
    rig.dir.WriteBytes("Audio/Music/cut.ogg", bytes);
    LogCapture log;
    auto clip = rig.Audio().LoadClip("Audio/Music/cut");
    ASSERT_TRUE(clip);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cut short"));
    EXPECT_TRUE(clip->IsStreamed());
    EXPECT_EQ(clip->LengthSamples(), 195264);

    auto voice = rig.Audio().Play(clip);
    const auto frames = static_cast<int>(clip->LengthSamples() / 735);
    const auto mix = rig.Run(frames - 1);
    EXPECT_TRUE(rig.Audio().IsPlaying(voice));
    EXPECT_NEAR(SignalMeter::Rms(SignalMeter::Channel(Part(mix, 44100 * 3, 44100), 0)), TONE_RMS,
                TONE_RMS * 0.05);
    rig.Run(3);
    EXPECT_EQ(rig.Audio().State(voice), VoiceState::Finished);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

} // namespace
