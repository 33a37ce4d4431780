#pragma once
// Writes 16-bit PCM WAV files as a stream: frames are appended as they come and the sizes in the header are
// filled in when the file is closed.

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace eng {

class WavWriter {
public:
    WavWriter() = default;
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    bool Open(const std::string& path, int channels, int sampleRate);
    // Float samples in -1..1, interleaved; values beyond are clipped.
    void Append(std::span<const float> samples);
    // Finishes the header; safe to call when nothing is open.
    void Close();

    bool IsOpen() const { return file != nullptr; }
    int64_t FramesWritten() const { return dataBytes / (2 * channels); }

private:
    void WriteHeader();

    FILE* file = nullptr;
    int channels = 1;
    int sampleRate = 0;
    int64_t dataBytes = 0;
    std::vector<uint8_t> scratch;
};

} // namespace eng
