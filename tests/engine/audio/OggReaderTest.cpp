#include "engine/audio/OggReader.h"
#include "engine/audio/OggPageScanner.h"

#include "ClipFixtureDir.h"
#include "SignalMeter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// The fixtures are sine tones made with `sox -n -r RATE -c CHANNELS FILE synth SECONDS sine HZ vol 0.5`.
Bytes Fixture(const char* name) {
    std::ifstream in(audiotest::ClipFixtureDir::Fixture(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives every page the checksum of its (altered) contents, as a faulty encoder would write it.
void Reseal(Bytes& file) {
    size_t pos = 0;
    while (pos + 27 <= file.size()) {
        const size_t segments = file[pos + 26];
        if (pos + 27 + segments > file.size()) return; // a damaged table: the last page is cut short
        size_t size = 27 + segments;
        for (size_t i = 0; i < segments; ++i)
            size += file[pos + 27 + i];
        size = std::min(size, file.size() - pos);
        const uint32_t sum = eng::OggPageScanner::PageChecksum(std::span(file).subspan(pos, size));
        for (int i = 0; i < 4; ++i)
            file[pos + 22 + i] = static_cast<uint8_t>(sum >> (8 * i));
        pos += size;
    }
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
        {"sine441-mono-11025-8s.ogg", 1, 11025, 88200, 441.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto bytes = Fixture(c.file);
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(eng::OggPageScanner::Scan(bytes).validBytes, bytes.size())
            << "an encoder's pages all check out";
        auto result = eng::OggReader::Decode(bytes);
        ASSERT_TRUE(result.pcm) << result.error;
        EXPECT_TRUE(result.warning.empty()) << result.warning;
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

TEST(OggReader, RefusesDamagedOrForeignDataBeforeDecoding) {
    const Bytes good = Fixture("sine441-mono-22050.ogg");
    Bytes flipped = good;
    flipped[1000] ^= 0x10; // inside the setup header's page
    Bytes headersOnly = good;
    headersOnly.resize(3452 + 20); // the only audio page is cut inside its header
    Bytes junkFirst = good;
    junkFirst.insert(junkFirst.begin(), {'R', 'I', 'F', 'F'});

    struct Case {
        const char* name;
        Bytes file;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"empty", {}, "not an Ogg"},
        {"foreign", Bytes(500, 0x5A), "no Ogg page"},
        {"junk before the first page", junkFirst, "no Ogg page at byte 0"},
        {"flipped byte", flipped, "checksum"},
        {"cut inside the second page", Bytes(good.begin(), good.begin() + 60), "decodable"},
        {"no audio page", headersOnly, "no samples"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = eng::OggReader::Decode(c.file);
        EXPECT_FALSE(result.pcm);
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
    }
}

TEST(OggReader, KeepsTheWholePagesOfAFileCutShort) {
    Bytes file = Fixture("sine441-mono-11025-8s.ogg");
    file.resize(8000); // inside the last of four pages; the third ends at sample 48384
    auto result = eng::OggReader::Decode(file);
    ASSERT_TRUE(result.pcm) << result.error;
    EXPECT_GE(result.pcm->samples.size(), 40000u);
    EXPECT_LE(result.pcm->samples.size(), 48384u);
    EXPECT_NE(result.warning.find("cut short"), std::string::npos) << result.warning;
}

TEST(OggReader, AStreamThatBreaksTheDecoderIsAnErrorNotACrash) {
    // Sound pages around broken Vorbis setup data: this one sends the decoder outside its buffers.
    Bytes file = Fixture("sine441-mono-22050.ogg");
    file[109] = 0xFF;
    Reseal(file);
    ASSERT_EQ(eng::OggPageScanner::Scan(file).validBytes, file.size());
    auto result = eng::OggReader::Decode(file);
    EXPECT_FALSE(result.pcm);
    EXPECT_FALSE(result.error.empty());
}

} // namespace

namespace {

// Stands in for the fuzz target in every test run: damaged Vorbis data behind sound pages, decoded whole and
// streamed with seeks, must give samples within the track or an error, never a crash.
TEST(OggReader, DamagedVorbisDataBehindSoundPagesNeverBreaksTheReaderOrAStream) {
    const Bytes good = Fixture("tones441-882-mono-44100-6s.ogg");
    std::mt19937 random(23);
    int opened = 0;
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        Bytes file = good;
        // A few bytes anywhere but the page headers' own fields (the scanner refuses those outright).
        const int changes = 1 + static_cast<int>(random() % 8);
        for (int i = 0; i < changes; ++i)
            file[58 + random() % (file.size() - 58)] = static_cast<uint8_t>(random());
        Reseal(file);
        const eng::OggOpenResult result = eng::OggReader::Open(file);
        if (!result.track) {
            EXPECT_FALSE(result.error.empty());
            continue;
        }
        ++opened;
        const eng::OggTrack& track = *result.track;
        auto whole = eng::OggReader::Decode(track);
        if (whole.pcm)
            EXPECT_LE(whole.pcm->samples.size(), static_cast<size_t>(track.frames * track.channels));
        else
            EXPECT_FALSE(whole.error.empty());

        eng::OggStream stream(result.track);
        std::vector<int16_t> chunk(4096 * static_cast<size_t>(track.channels));
        for (const int64_t at : {int64_t{0}, track.frames / 2, track.frames - 10, int64_t{3}}) {
            stream.Seek(at);
            for (int reads = 0; reads < 8 && stream.Read(chunk.data(), 4096) > 0; ++reads)
                EXPECT_LE(stream.Position(), track.frames);
        }
    }
    EXPECT_GT(opened, 10) << "most damage lands in the audio pages, which still open";
}

} // namespace
