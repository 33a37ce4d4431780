/*
 * Checks how clip names become clips: which file a name finds, when two requests share one object,
 * and what a bad name or file yields. Each test writes files into its own temporary directory,
 * then asks the fixture's cache for them by root and name. Clip length in samples serves as the
 * fingerprint that tells which file was decoded. Failures show as a null clip plus an error in the
 * log, so those tests open a LogCapture before loading.
 */
#include "engine/audio/AudioClipCache.h"

#include "ClipFixtureDir.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using audiotest::ClipFixtureDir;
using eng::LogCapture;
using eng::LogLevel;

class AudioClipCacheTest : public testing::Test {
protected:
    // The echo switch is global, so TearDown must turn it back on or later tests in the process
    // would run with it off.
    void SetUp() override { eng::Log::SetEchoToStderr(false); }
    void TearDown() override { eng::Log::SetEchoToStderr(true); }

    ClipFixtureDir dir;
    eng::AudioClipCache cache;

    std::shared_ptr<const eng::AudioClip> Load(const std::string& path) {
        return cache.Load(dir.Root(), path);
    }
};

TEST_F(AudioClipCacheTest, FindsWavThenOggByPathWithoutExtension) {
    dir.WriteSine("Audio/Sounds/jump3.wav", {.seconds = 0.1, .sampleRate = 22050});
    dir.CopyIn(ClipFixtureDir::Fixture("sine441-mono-22050.ogg"), "Audio/Music/theme.ogg");
    dir.WriteSine("Audio/Both/tone.wav", {.seconds = 0.2});
    dir.CopyIn(ClipFixtureDir::Fixture("sine441-mono-22050.ogg"), "Audio/Both/tone.ogg");

    auto jump = Load("Audio/Sounds/jump3");
    ASSERT_TRUE(jump);
    EXPECT_EQ(jump->Name(), "Audio/Sounds/jump3");
    EXPECT_EQ(jump->SampleRate(), 22050);
    EXPECT_EQ(jump->LengthSamples(), 2205);

    auto theme = Load("Audio/Music/theme");
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->LengthSamples(), 11025);

    auto both = Load("Audio/Both/tone");
    ASSERT_TRUE(both);
    // The two files differ in length on purpose: 0.2 s at 44100 Hz is 8820 samples, while the Ogg
    // holds 11025.
    EXPECT_EQ(both->LengthSamples(), 8820) << "the WAV is taken when both exist";

    auto explicitOgg = Load("Audio/Both/tone.ogg");
    ASSERT_TRUE(explicitOgg);
    EXPECT_EQ(explicitOgg->LengthSamples(), 11025);
    // The extension picks the file but is dropped from the name, so this clip and the WAV one
    // carry the same name.
    EXPECT_EQ(explicitOgg->Name(), "Audio/Both/tone");
}

TEST_F(AudioClipCacheTest, GivesOneClipObjectPerPathForTheWholeRun) {
    dir.WriteSine("Audio/Sounds/a.wav", {});
    dir.WriteSine("Audio/Sounds/b.wav", {});
    auto first = Load("Audio/Sounds/a");
    std::filesystem::remove(dir.PathOf("Audio/Sounds/a.wav"));
    EXPECT_EQ(Load("Audio/Sounds/a"), first) << "served from memory, even once the file is gone";
    EXPECT_NE(Load("Audio/Sounds/b"), first);
    ClipFixtureDir otherRoot;
    otherRoot.WriteSine("Audio/Sounds/a.wav", {});
    auto other = cache.Load(otherRoot.Root(), "Audio/Sounds/a");
    // Needed before the comparison below, since a null clip would also differ from first.
    ASSERT_TRUE(other);
    EXPECT_NE(other, first) << "the same path under another root is another clip";
    // Three entries: a and b under the first root, a under the second. The repeated request for a
    // added none.
    EXPECT_EQ(cache.Size(), 3u);
}

TEST_F(AudioClipCacheTest, MissingOrBrokenClipsLogOneErrorNamingThemAndYieldNull) {
    dir.WriteBytes("Audio/Sounds/broken.wav", {'R', 'I', 'F', 'F', 1, 2, 3});
    dir.WriteBytes("Audio/Music/broken.ogg", std::vector<uint8_t>(300, 7));
    struct Case {
        const char* path;
        const char* mentions;
    };
    const Case cases[] = {
        {"Audio/Sounds/nothing", "Audio/Sounds/nothing"},
        {"Audio/Sounds/broken", "broken.wav"},
        {"Audio/Music/broken", "broken.ogg"},
        {"", "empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A fresh capture per case keeps the count to that case's two requests, though the cache
        // is shared by all of them.
        LogCapture log;
        EXPECT_FALSE(Load(c.path));
        EXPECT_FALSE(Load(c.path));
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << "the failure is remembered, not logged on every request";
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.mentions));
    }
}

TEST_F(AudioClipCacheTest, WarnsAboutATruncatedFileButPlaysWhatIsThere) {
    auto bytes = ClipFixtureDir::SineWav({.seconds = 0.1});
    // Cutting the end leaves the header in place, still announcing the full 4410 samples (0.1 s at
    // 44100 Hz).
    bytes.resize(bytes.size() / 2);
    dir.WriteBytes("Audio/Sounds/half.wav", bytes);
    LogCapture log;
    auto clip = Load("Audio/Sounds/half");
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->LengthSamples(), 0);
    EXPECT_LT(clip->LengthSamples(), 4410);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "half.wav"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Clip names come from content (a theme's music, a level's sounds) and stay inside the resource root: a name
// that climbs out of it or starts at the disk's root plays nothing, with an error, even when the file exists.
TEST_F(AudioClipCacheTest, ANameThatLeavesTheRootPlaysNothing) {
    // This file really exists one level above the root used below, so a null result comes from the
    // name and not from a missing file.
    dir.WriteSine("outside.wav", {.seconds = 0.1});
    dir.WriteSine("root/Audio/Music/theme.wav", {.seconds = 0.1});
    const std::string root = dir.PathOf("root");
    EXPECT_TRUE(cache.Load(root, "Audio/Music/theme"));
    // In the second name two steps up return to the root and the third leaves it. The last two are
    // absolute, without and with the extension.
    const std::vector<std::string> names = {"../outside", "Audio/Music/../../../outside",
                                            dir.PathOf("outside"), dir.PathOf("outside.wav")};
    for (const std::string& name : names) {
        LogCapture log;
        EXPECT_FALSE(cache.Load(root, name)) << name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, name)) << name;
    }
}

} // namespace
