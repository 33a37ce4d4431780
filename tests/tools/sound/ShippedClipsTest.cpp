// The clips the build ships: every sound and track the audio controller asks for exists under the resource
// root, decodes with the engine's own readers, and is in the shape the game expects.
#include "engine/audio/OggReader.h"
#include "engine/audio/WavReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Walks fixed lists of sound and track names, reads each file whole from the Audio folder under
// HOGFRONT_TEST_ASSETS and decodes it with the engine's WAV or Ogg reader. The decoded samples are
// then checked for channel count, rate, length and peak. The names are written out by hand here,
// so a newly added clip goes unchecked until it gets an entry in OneShotSounds or in the track
// table.
const std::filesystem::path AUDIO = std::filesystem::path(HOGFRONT_TEST_ASSETS) / "Audio";
// The cast truncates 31128.65 to 31128, and the tests demand a peak strictly below that, so the
// loudest sample allowed is 31127.
constexpr int PEAK_LIMIT = static_cast<int>(0.95 * 32767);

// Binary mode keeps the bytes as stored on every platform. A file that cannot be opened yields an
// empty vector instead of an error, which is why callers assert that the path exists first.
std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Works in int because the magnitude of -32768 does not fit in 16 bits. An empty clip gives 0,
// which then fails the lower peak bound in the tests.
int Peak(const eng::PcmData& pcm) {
    int peak = 0;
    for (int16_t s : pcm.samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

// Names carry no folder or extension; the caller adds both. Variants are numbered from 1 without a
// gap, so {"bang", 3} becomes bang1, bang2 and bang3. Digits in the fixed names, as in jump3, are
// simply part of the name and are not expanded.
std::vector<std::string> OneShotSounds() {
    std::vector<std::string> names = {"shot",
                                      "pig-scream",
                                      "jump3",
                                      "footstep1",
                                      "switch",
                                      "fail",
                                      "win",
                                      "pick-heal",
                                      "pick-medal",
                                      "pick",
                                      "button-on",
                                      "button-off",
                                      "door-open",
                                      "door-close",
                                      "wind-of-change",
                                      "lava-death",
                                      "tech1",
                                      "tech2",
                                      "error1",
                                      "holly-shit",
                                      "intro-teleport",
                                      "intro-chair",
                                      "intro-step",
                                      "zemfor-explosion",
                                      "zemfor-fireball",
                                      "zemfor-plot-twist",
                                      "electricity-start",
                                      "electricity-shutdown",
                                      "outro-sputnik",
                                      "outro-sonar",
                                      "outro-night",
                                      "outro-trailer",
                                      "outro-gun",
                                      "final-gun-shot"};
    // Sounds played at random among numbered variants.
    for (auto [base, count] : {std::pair{"bullet-flesh", 7}, {"bang", 3}, {"crow", 3}, {"trampoline", 3}})
        for (int i = 1; i <= count; ++i)
            names.push_back(base + std::to_string(i));
    return names;
}

TEST(ShippedClips, EverySoundIsAMonoWavWithHeadroom) {
    for (const std::string& name : OneShotSounds()) {
        SCOPED_TRACE(name);
        auto path = AUDIO / "Sounds" / (name + ".wav");
        // An assertion ends the whole test, so after the first missing or undecodable file the
        // remaining names are not looked at. The expectations further down only record a failure
        // and carry on with the next name.
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        auto decoded = eng::WavReader::Decode(ReadBytes(path));
        // Must come before the checks that dereference pcm; on failure it prints the decoder's own
        // error.
        ASSERT_TRUE(decoded.pcm) << decoded.error;
        EXPECT_EQ(decoded.warning, "");
        EXPECT_EQ(decoded.pcm->channels, 1);
        EXPECT_EQ(decoded.pcm->sampleRate, 44100);
        // 1000 mono samples are about 23 ms at 44100 Hz, enough to catch a clip that is nearly
        // empty.
        EXPECT_GT(decoded.pcm->samples.size(), 1000u);
        int peak = Peak(*decoded.pcm);
        EXPECT_LT(peak, PEAK_LIMIT);
        // 3000 is about 9 % of full scale, roughly 21 dB below it.
        EXPECT_GT(peak, 3000); // not silent
    }
}

TEST(ShippedClips, EveryTrackIsAStereoOggOfLoopLength) {
    struct Track {
        const char* path;
        double minSeconds;
        double maxSeconds;
    };
    // Most entries share a loose range, while the test track is held to within a tenth of a second
    // of 30 s. Paths are relative to the Audio folder and leave out the extension.
    const Track tracks[] = {
        {"Music/@Velmar Main Menu", 45, 120},
        {"Music/@Velmar Credits", 45, 120},
        {"Music/Shop2", 45, 120},
        {"Music/DrubekAlive", 45, 120},
        {"Music/Forest", 45, 120},
        {"Music/Snow", 45, 120},
        {"Music/Bunker", 45, 120},
        {"Music/Lava", 45, 120},
        {"Music/SilentFilm", 45, 120},
        {"Music/Test", 29.9, 30.1},
        {"Ambient/Shop", 45, 120},
        {"Ambient/Forest", 45, 120},
        {"Ambient/Snow", 45, 120},
        {"Ambient/Bunker", 45, 120},
        {"Ambient/Lava", 45, 120},
        {"Ambient/SilentFilm", 45, 120},
    };
    for (const Track& track : tracks) {
        SCOPED_TRACE(track.path);
        auto path = AUDIO / (std::string(track.path) + ".ogg");
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        auto decoded = eng::OggReader::Decode(ReadBytes(path));
        ASSERT_TRUE(decoded.pcm) << decoded.error;
        EXPECT_EQ(decoded.pcm->channels, 2);
        EXPECT_EQ(decoded.pcm->sampleRate, 44100);
        // The sample count covers both channels, so it is halved before dividing by the rate: 45 s
        // is 3,969,000 samples. The figure means seconds only when the two checks above hold.
        double seconds = static_cast<double>(decoded.pcm->samples.size()) / 2.0 / 44100.0;
        EXPECT_GE(seconds, track.minSeconds);
        EXPECT_LE(seconds, track.maxSeconds);
        int peak = Peak(*decoded.pcm);
        EXPECT_LT(peak, PEAK_LIMIT);
        EXPECT_GT(peak, 3000);
    }
}

} // namespace
