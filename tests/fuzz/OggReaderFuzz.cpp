// Feeds bytes as an Ogg Vorbis file: opening, decoding it whole and streaming it with seeks must never crash,
// whatever the pages hold. Every page is given its right checksum first, so the damage reaches the Vorbis
// decoder instead of stopping at the page check.
#include "engine/audio/OggPageScanner.h"
#include "engine/audio/OggReader.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace {

void Reseal(std::vector<uint8_t>& file) {
    size_t pos = 0;
    while (pos + 27 <= file.size()) {
        const size_t segments = file[pos + 26];
        if (pos + 27 + segments > file.size()) return;
        size_t size = 27 + segments;
        for (size_t i = 0; i < segments; ++i)
            size += file[pos + 27 + i];
        if (pos + size > file.size()) return;
        const uint32_t sum = eng::OggPageScanner::PageChecksum(std::span(file).subspan(pos, size));
        for (int i = 0; i < 4; ++i)
            file[pos + 22 + i] = static_cast<uint8_t>(sum >> (8 * i));
        pos += size;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> file(data, data + size);
    Reseal(file);
    const eng::OggOpenResult opened = eng::OggReader::Open(std::move(file));
    if (!opened.track) return 0;
    eng::OggReader::Decode(*opened.track);

    eng::OggStream stream(opened.track);
    std::vector<int16_t> chunk(2048 * static_cast<size_t>(opened.track->channels));
    const int64_t frames = opened.track->frames;
    for (const int64_t at : {frames / 2, frames - 1, int64_t{0}}) {
        stream.Seek(at);
        for (int reads = 0; reads < 4 && stream.Read(chunk.data(), 2048) > 0; ++reads) {
        }
    }
    return 0;
}
