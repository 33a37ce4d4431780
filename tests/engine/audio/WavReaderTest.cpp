/*
 * Feeds byte vectors built in memory to WavReader::Decode and checks the three outcomes: samples
 * without a warning, samples with a warning, or no samples and an error. Inputs come from
 * ClipFixtureDir::Wav, some then spliced, cut or patched at fixed offsets of its 44-byte header,
 * or are spelled out field by field where that header does not fit. Errors and warnings are
 * matched by a phrase, so rewording a message in the reader can fail a test here.
 */
#include "engine/audio/WavReader.h"

#include "ClipFixtureDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using audiotest::ClipFixtureDir;
using Bytes = std::vector<uint8_t>;

eng::PcmDecodeResult Decode(const Bytes& bytes) {
    return eng::WavReader::Decode(bytes);
}

TEST(WavReader, DecodesEachSupportedLayoutToSigned16BitFrames) {
    struct Case {
        const char* name;
        int channels;
        int rate;
        int bits;
        Bytes data;
        std::vector<int16_t> expected;
    };
    // Eight-bit samples are expected as (byte - 128) * 256: 0xC0 is 192, so 64 * 256 = 16384, and
    // 0xFF reaches 32512 rather than 32767. Sixteen-bit samples pass unchanged, low byte first, so
    // F0 FF is -16. Stereo stays interleaved.
    const std::vector<Case> cases = {
        // 8-bit is unsigned around 128.
        {"8-bit mono", 1, 8000, 8, {0x80, 0xFF, 0x00, 0xC0}, {0, 127 * 256, -128 * 256, 64 * 256}},
        {"16-bit mono", 1, 22050, 16, {0x01, 0x00, 0xFF, 0x7F, 0x00, 0x80}, {1, 32767, -32768}},
        {"16-bit stereo", 2, 44100, 16, {0x10, 0x00, 0xF0, 0xFF, 0x20, 0x00, 0xE0, 0xFF}, {16, -16, 32, -32}},
        {"8-bit stereo", 2, 11025, 8, {0x81, 0x7F}, {256, -256}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = Decode(ClipFixtureDir::Wav(c.channels, c.rate, c.bits, c.data));
        ASSERT_TRUE(result.pcm) << result.error;
        EXPECT_EQ(result.pcm->channels, c.channels);
        EXPECT_EQ(result.pcm->sampleRate, c.rate);
        EXPECT_EQ(result.pcm->samples, c.expected);
        EXPECT_TRUE(result.warning.empty());
    }
}

TEST(WavReader, SkipsUnknownChunksAndTheirPadding) {
    // An odd-sized chunk before the format is padded to an even size; the reader must step over the pad byte.
    Bytes file = ClipFixtureDir::Wav(1, 8000, 16, {0x02, 0x00, 0x03, 0x00});
    Bytes extra;
    ClipFixtureDir::Id(extra, "LIST");
    // The declared size is 3 while four bytes follow. A reader that advanced by 3 would look for
    // the next chunk id one byte early, at the zero.
    ClipFixtureDir::U32(extra, 3);
    extra.insert(extra.end(), {'a', 'b', 'c', 0});
    // Offset 12 is just behind "WAVE", so the extra chunk lands before the format chunk. The RIFF
    // size in the header is left as it was and no longer matches the file, which the reader has to
    // tolerate.
    file.insert(file.begin() + 12, extra.begin(), extra.end());
    auto result = Decode(file);
    ASSERT_TRUE(result.pcm) << result.error;
    EXPECT_EQ(result.pcm->samples, (std::vector<int16_t>{2, 3}));
}

TEST(WavReader, AcceptsExtensibleFormatWithPcmSubFormat) {
    Bytes file;
    ClipFixtureDir::Id(file, "RIFF");
    // A RIFF size of zero, which must not keep the reader from finding the chunks.
    ClipFixtureDir::U32(file, 0);
    ClipFixtureDir::Id(file, "WAVE");
    ClipFixtureDir::Id(file, "fmt ");
    // The 40 bytes are the 16 of the plain format, a 2-byte extension size and the 22-byte
    // extension.
    ClipFixtureDir::U32(file, 40);
    // The extensible format tag, then two channels.
    for (uint32_t v : {0xFFFEu, 2u})
        ClipFixtureDir::U16(file, v);
    // Sample rate, then bytes per second: each stereo 16-bit frame takes 4 bytes.
    for (uint32_t v : {48000u, 48000u * 4})
        ClipFixtureDir::U32(file, v);
    // Block size, bits per sample, extension size and valid bits per sample.
    for (uint32_t v : {4u, 16u, 22u, 16u})
        ClipFixtureDir::U16(file, v);
    ClipFixtureDir::U32(file, 3);            // channel mask
    ClipFixtureDir::U16(file, 1);            // sub-format: PCM
    // The rest is zero, so the reader has to recognise PCM by the leading two bytes alone.
    file.insert(file.end(), 14, uint8_t{0}); // rest of the GUID
    ClipFixtureDir::Id(file, "data");
    ClipFixtureDir::U32(file, 4);
    file.insert(file.end(), {0x05, 0x00, 0xFB, 0xFF});
    auto result = Decode(file);
    ASSERT_TRUE(result.pcm) << result.error;
    EXPECT_EQ(result.pcm->sampleRate, 48000);
    EXPECT_EQ(result.pcm->samples, (std::vector<int16_t>{5, -5}));
}

TEST(WavReader, KeepsTheFramesOfADataChunkCutShortAndWarns) {
    Bytes file = ClipFixtureDir::Wav(2, 8000, 16, {1, 0, 2, 0, 3, 0, 4, 0});
    // Five of the eight data bytes remain: one whole 4-byte frame, {1, 2}, and a stray byte that
    // must be dropped. The header still promises eight.
    file.resize(file.size() - 3); // last frame incomplete
    auto result = Decode(file);
    ASSERT_TRUE(result.pcm) << result.error;
    EXPECT_EQ(result.pcm->samples, (std::vector<int16_t>{1, 2}));
    EXPECT_NE(result.warning.find("cut short"), std::string::npos) << result.warning;
}

TEST(WavReader, RefusesWhatItCannotPlayAndSaysWhy) {
    auto withFormat = [](uint16_t tag, int channels, int rate, int bits) {
        Bytes file = ClipFixtureDir::Wav(channels, rate, bits, {0, 0, 0, 0, 0, 0});
        // The format tag sits at offset 20, behind the 12-byte RIFF header and the 8-byte chunk
        // header, low byte first.
        file[20] = static_cast<uint8_t>(tag);
        file[21] = static_cast<uint8_t>(tag >> 8);
        return file;
    };
    Bytes noData = ClipFixtureDir::Wav(1, 8000, 16, {});
    // Keeps the RIFF header (12) and the format chunk (24) and cuts off the data chunk's header,
    // unlike the "empty data" case, where the chunk is there with size 0.
    noData.resize(36);
    Bytes fmtPastEnd = ClipFixtureDir::Wav(1, 8000, 16, {});
    // Leaves 10 of the 16 bytes the format chunk declares.
    fmtPastEnd.resize(30);
    Bytes noFormat = {'R', 'I', 'F', 'F', 0,   0, 0, 0, 'W', 'A', 'V',
                      'E', 'd', 'a', 't', 'a', 2, 0, 0, 0,   1,   0};

    struct Case {
        const char* name;
        Bytes file;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"empty", {}, "not a RIFF/WAVE"},
        {"other RIFF", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, "not a RIFF/WAVE"},
        {"no format", noFormat, "no format chunk"},
        {"no data", noData, "no data chunk"},
        {"format past end", fmtPastEnd, "runs past the end"},
        {"float samples", withFormat(3, 1, 8000, 32), "not PCM"},
        {"24-bit", ClipFixtureDir::Wav(1, 8000, 24, {0, 0, 0}), "24-bit"},
        {"three channels", ClipFixtureDir::Wav(3, 8000, 16, {0, 0, 0, 0, 0, 0}), "3 channels"},
        {"rate zero", ClipFixtureDir::Wav(1, 0, 16, {0, 0}), "sample rate"},
        {"empty data", ClipFixtureDir::Wav(1, 8000, 16, {}), "no samples"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = Decode(c.file);
        EXPECT_FALSE(result.pcm);
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
    }
}

} // namespace
