#include "engine/audio/OggReader.h"

#include "ClipFixtureDir.h"
#include "SignalMeter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace {

// The fixtures are sine tones made with `sox -n -r RATE -c CHANNELS FILE synth SECONDS sine HZ vol 0.5`.
std::vector<uint8_t> Fixture(const char* name) {
    std::ifstream in(audiotest::ClipFixtureDir::Fixture(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(OggReader, DecodesVorbisToTheToneThatWasEncoded) {
    struct Case {
        const char* file;
        int channels;
        int rate;
        int frames;
        double frequency;
    };
    const Case cases[] = {
        {"sine441-mono-22050.ogg", 1, 22050, 11025, 441.0},
        {"sine882-stereo-44100.ogg", 2, 44100, 11025, 882.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto bytes = Fixture(c.file);
        ASSERT_FALSE(bytes.empty());
        auto result = eng::OggReader::Decode(bytes);
        ASSERT_TRUE(result.pcm) << result.error;
        EXPECT_EQ(result.pcm->channels, c.channels);
        EXPECT_EQ(result.pcm->sampleRate, c.rate);
        ASSERT_EQ(result.pcm->samples.size(), static_cast<size_t>(c.frames * c.channels));

        std::vector<float> first;
        for (size_t i = 0; i < result.pcm->samples.size(); i += c.channels)
            first.push_back(result.pcm->samples[i] / 32768.0f);
        EXPECT_NEAR(audiotest::SignalMeter::Frequency(first, c.rate), c.frequency, c.frequency * 0.02);
        // A sine of amplitude 0.5 has an RMS of 0.354; lossy coding moves it only a little.
        EXPECT_NEAR(audiotest::SignalMeter::Rms(first), 0.354, 0.02);
    }
}

TEST(OggReader, RefusesDataThatIsNotVorbis) {
    auto truncated = Fixture("sine441-mono-22050.ogg");
    truncated.resize(60); // inside the first header page
    const std::vector<std::vector<uint8_t>> inputs = {
        {}, {'O', 'g', 'g'}, std::vector<uint8_t>(500, 0x5A), truncated};
    for (const auto& input : inputs) {
        auto result = eng::OggReader::Decode(input);
        EXPECT_FALSE(result.pcm);
        EXPECT_FALSE(result.error.empty());
    }
}

} // namespace
