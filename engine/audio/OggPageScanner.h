#pragma once
// Checks the page structure of an Ogg file before the Vorbis decoder sees it. The decoder trusts what it
// reads, so a damaged file (a flipped byte, a broken copy) must be caught here: every page needs its capture
// pattern, a sane header and a matching checksum.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace eng {

struct OggScan {
    size_t validBytes = 0; // the whole pages at the start of the file that passed every check
    std::string error;     // why the scan stopped early; empty when the whole file is sound
};

class OggPageScanner {
public:
    static OggScan Scan(std::span<const uint8_t> bytes);
    // The checksum a whole page (header and body) must carry in its header.
    static uint32_t PageChecksum(std::span<const uint8_t> page);
};

} // namespace eng
