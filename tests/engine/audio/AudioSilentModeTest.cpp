// Without any output, sounds still take their time: one-shots end when their clip would have, so whatever
// waits for them (a sweep of finished sources, say) behaves as with a sound card.
#include "AudioRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using audiotest::AudioRig;
using eng::AudioMode;
using eng::VoiceState;

TEST(AudioSilentMode, OneShotsEndAfterTheirLengthAtTheirPitch) {
    struct Case {
        float pitch;
        int clipRate;
        int lastPlayingFrame;
    };
    // A 0.5 s clip: 30 frames at pitch 1, 15 at pitch 2, 60 at pitch 0.5, whatever the clip's own rate.
    const Case cases[] = {{1.0f, 44100, 30}, {2.0f, 44100, 15}, {0.5f, 22050, 60}, {1.5f, 22050, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " rate " << c.clipRate);
        AudioRig rig(AudioMode::Silent);
        ASSERT_EQ(rig.Audio().Mode(), AudioMode::Silent);
        auto voice = rig.Audio().Play(rig.Tone("tone", {.seconds = 0.5, .sampleRate = c.clipRate}),
                                      {.pitch = c.pitch});
        rig.Run(10);
        EXPECT_EQ(rig.Audio().Position(voice), static_cast<int64_t>(10 * c.pitch * c.clipRate / 60.0 + 1e-6));
        rig.Run(c.lastPlayingFrame - 11);
        EXPECT_TRUE(rig.Audio().IsPlaying(voice));
        rig.Run(1);
        EXPECT_EQ(rig.Audio().State(voice), VoiceState::Finished);
        EXPECT_EQ(rig.Audio().Position(voice), rig.Audio().Length(voice));
        EXPECT_TRUE(rig.Audio().LastRendered().empty());
    }
}

TEST(AudioSilentMode, LoopsWrapAndStopsEnd) {
    AudioRig rig(AudioMode::Silent);
    auto clip = rig.Tone("tone", {.seconds = 0.1});
    auto loop = rig.Audio().Play(clip, {.loop = true});
    auto held = rig.Audio().Play(clip, {.pitch = 0.0f});
    rig.Run(29);
    EXPECT_TRUE(rig.Audio().IsPlaying(loop));
    EXPECT_EQ(rig.Audio().Position(loop), 29 * 735 % 4410);
    EXPECT_TRUE(rig.Audio().IsPlaying(held)) << "pitch 0 holds a sound where it is";
    EXPECT_EQ(rig.Audio().Position(held), 0);
    rig.Audio().Stop(loop);
    EXPECT_EQ(rig.Audio().State(loop), VoiceState::Stopped);
}

// OpenAL picks its backends once per process, so the machine without a sound card is a child process whose
// backend list names none that exists.
TEST(AudioSilentModeDeathTest, DeviceModeWithoutASoundCardRunsSilentAfterOneWarning) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* previous = std::getenv("ALSOFT_DRIVERS");
    const std::string saved = previous ? previous : "";
    setenv("ALSOFT_DRIVERS", "no-such-backend", 1);
    EXPECT_EXIT(
        {
            eng::LogCapture log;
            AudioRig rig(AudioMode::Device);
            auto voice = rig.Audio().Play(rig.Tone("tone", {.seconds = 0.1}));
            rig.Run(6);
            const bool silent = rig.Audio().Mode() == AudioMode::Silent;
            const bool oneWarning = log.Count(eng::LogLevel::Warning) == 1 &&
                                    log.Contains(eng::LogLevel::Warning, "running silent");
            const bool ended = rig.Audio().State(voice) == VoiceState::Finished;
            std::exit(silent && oneWarning && ended ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    if (previous)
        setenv("ALSOFT_DRIVERS", saved.c_str(), 1);
    else
        unsetenv("ALSOFT_DRIVERS");
}

} // namespace
