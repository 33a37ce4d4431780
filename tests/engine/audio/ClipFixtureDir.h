/*
 * Makes a private directory under the system's temporary path, fills it with files on request and
 * removes it with its contents on destruction. The writing methods all end in WriteBytes, which
 * resolves the name against the root and creates missing folders. A tone travels from SineTone
 * through SineWav, which renders interleaved samples, to Wav, which puts a 44-byte header in front
 * of them. The encoding functions are static and work in memory, so a test can build WAV bytes
 * without having a directory.
 */
#pragma once
// A temporary resource root for one test, with sine-wave WAV files written byte by byte (independently of the
// engine's own WAV code, so a fault there cannot hide itself).

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

namespace audiotest {

// Amplitude is a fraction of full scale and must stay within 0 to 1 for the samples to fit. Only a
// bits value of 8 gives one-byte samples; SineWav writes two bytes for other values. The default
// tone has a period of exactly 100 frames (44100 / 441).
struct SineTone {
    double frequency = 441.0;
    double seconds = 0.5;
    int sampleRate = 44100;
    int channels = 1;
    int bits = 16;
    double amplitude = 0.5;
};

class ClipFixtureDir {
public:
    ClipFixtureDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hogfront-audio-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so it needs the writable buffer. On failure root
        // stays empty, and the destructor then removes nothing.
        if (mkdtemp(pattern.data())) root = pattern;
    }
    ~ClipFixtureDir() {
        // The error_code overload reports a failed removal here instead of throwing out of the
        // destructor.
        std::error_code ec;
        if (!root.empty()) std::filesystem::remove_all(root, ec);
    }
    // A copy would remove the same directory a second time, under the feet of the surviving
    // object.
    ClipFixtureDir(const ClipFixtureDir&) = delete;
    ClipFixtureDir& operator=(const ClipFixtureDir&) = delete;

    const std::string& Root() const { return root; }
    std::string PathOf(const std::string& relative) const {
        return (std::filesystem::path(root) / relative).string();
    }

    void WriteBytes(const std::string& relative, const std::vector<uint8_t>& bytes) const {
        const std::filesystem::path file = std::filesystem::path(root) / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    void WriteText(const std::string& relative, const std::string& text) const {
        WriteBytes(relative, std::vector<uint8_t>(text.begin(), text.end()));
    }

    void CopyIn(const std::filesystem::path& source, const std::string& relative) const {
        std::ifstream in(source, std::ios::binary);
        WriteBytes(relative, {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    }

    // The committed fixtures beside the tests.
    static std::filesystem::path Fixture(const std::string& name) {
        return std::filesystem::path(HOGFRONT_TESTS_DIR) / "engine/audio/data" / name;
    }

    void WriteSine(const std::string& relative, const SineTone& tone) const {
        WriteBytes(relative, SineWav(tone));
    }

    // Frames per channel, not samples: 0.5 s at 44100 Hz gives 22050 for mono and stereo alike.
    static int64_t FramesOf(const SineTone& tone) { return std::llround(tone.seconds * tone.sampleRate); }

    static std::vector<uint8_t> SineWav(const SineTone& tone) {
        std::vector<uint8_t> data;
        const int64_t frames = FramesOf(tone);
        for (int64_t i = 0; i < frames; ++i) {
            const double v =
                tone.amplitude * std::sin(2.0 * std::numbers::pi * tone.frequency * i / tone.sampleRate);
            for (int c = 0; c < tone.channels; ++c) {
                if (tone.bits == 8) {
                    // Unsigned with silence at 128: v = 0.5 gives 191.5, rounded to 192, and full
                    // scale spans 1 to 255.
                    data.push_back(static_cast<uint8_t>(std::lround(128.0 + v * 127.0)));
                } else {
                    // Going through int16_t keeps the two's complement bits, so -1 becomes 0xFFFF
                    // and the shift below works on an unsigned value.
                    const auto s = static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767.0)));
                    data.push_back(static_cast<uint8_t>(s & 0xFF));
                    data.push_back(static_cast<uint8_t>(s >> 8));
                }
            }
        }
        return Wav(tone.channels, tone.sampleRate, tone.bits, data);
    }

    // A canonical PCM WAV around raw sample bytes.
    static std::vector<uint8_t> Wav(int channels, int sampleRate, int bits,
                                    const std::vector<uint8_t>& data) {
        std::vector<uint8_t> out;
        const uint32_t blockAlign = static_cast<uint32_t>(channels * bits / 8);
        Id(out, "RIFF");
        // The size counts what follows this field: 4 bytes of "WAVE", 24 of format chunk and 8 of
        // data header make 36, plus the samples.
        U32(out, static_cast<uint32_t>(36 + data.size()));
        Id(out, "WAVE");
        Id(out, "fmt ");
        U32(out, 16);
        U16(out, 1);
        U16(out, static_cast<uint32_t>(channels));
        U32(out, static_cast<uint32_t>(sampleRate));
        U32(out, static_cast<uint32_t>(sampleRate) * blockAlign);
        U16(out, blockAlign);
        U16(out, static_cast<uint32_t>(bits));
        Id(out, "data");
        U32(out, static_cast<uint32_t>(data.size()));
        out.insert(out.end(), data.begin(), data.end());
        return out;
    }

    static void U16(std::vector<uint8_t>& out, uint32_t v) {
        out.push_back(static_cast<uint8_t>(v & 0xFF));
        out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
    }
    static void U32(std::vector<uint8_t>& out, uint32_t v) {
        U16(out, v & 0xFFFF);
        U16(out, v >> 16);
    }
    static void Id(std::vector<uint8_t>& out, const char* id) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(id[i]));
    }

private:
    std::string root;
};

} // namespace audiotest
