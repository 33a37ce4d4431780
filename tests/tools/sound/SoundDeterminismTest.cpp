// The build must make the same bytes from the same source every time, or every build would touch every clip.
#include "ClipProbe.h"

#include "tools/sound/OggWriter.h"
#include "tools/sound/SoundCompiler.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Both sources contain the literal text "seed 7", which WithSeed searches for and replaces.
const std::string NOISY_EFFECT = R"(
seed 7
layer
wave noise
freq 8000
sustain 0.05
decay 0.1
lowpass 3000 sweep -2
)";

const std::string NOISY_SONG = R"(
tempo 140
seed 7
echo 3 0.4
instrument hat
  wave noise
  envelope 0 0.05 0 0.02
  jitter 3
end
instrument lead
  wave square
  envelope 0.01 0.1 0.6 0.1
  chance 0.7
end
channel hat hat echo 0.3
channel lead lead
pattern A
  hat  C8 . C8 . C8 . C8 .
  lead C5 D5 E5 F5 G5 A5 B5 C6
end
order A A
)";

// Works on a copy and swaps the six characters of "seed 7", so 8 gives "seed 8". The text has to
// contain that exact spelling: otherwise find returns npos and replace throws std::out_of_range.
std::string WithSeed(const std::string& text, int seed) {
    std::string changed = text;
    changed.replace(changed.find("seed 7"), 6, "seed " + std::to_string(seed));
    return changed;
}

TEST(SoundDeterminism, EffectWithNoiseGivesTheSameBytesEveryTimeAndDependsOnItsSeed) {
    std::ostringstream warnings;
    auto first = hogsound::BuildEffectWav(NOISY_EFFECT, "a.sfx", warnings);
    auto second = hogsound::BuildEffectWav(NOISY_EFFECT, "a.sfx", warnings);
    // Source name and text stay the same apart from the seed, so a difference in the bytes can
    // come from nothing else in the input.
    auto reseeded = hogsound::BuildEffectWav(WithSeed(NOISY_EFFECT, 8), "a.sfx", warnings);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, reseeded);
    // A new seed may change the sample values but not how long the clip is.
    EXPECT_EQ(first.size(), reseeded.size());
    auto clip = probe::ReadWav(first);
    // Two silent clips would also compare equal, so the level over the whole clip is checked as
    // well.
    EXPECT_GT(probe::Rms(clip.samples, 0, clip.samples.size()), 0.01);
}

TEST(SoundDeterminism, SongGivesTheSameOggBytesEveryTimeWithTheFixedSerial) {
    std::ostringstream warnings;
    auto first = hogsound::BuildSongOgg(NOISY_SONG, "a.song", warnings);
    auto second = hogsound::BuildSongOgg(NOISY_SONG, "a.song", warnings);
    auto reseeded = hogsound::BuildSongOgg(WithSeed(NOISY_SONG, 8), "a.song", warnings);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, reseeded);
    auto pages = probe::ReadOggPages(first);
    // Stops the test here, because the loop below would pass without checking anything if there
    // were no pages.
    ASSERT_FALSE(pages.empty());
    for (const auto& page : pages)
        EXPECT_EQ(page.serial, static_cast<uint32_t>(hogsound::OGG_SERIAL));
}

} // namespace
