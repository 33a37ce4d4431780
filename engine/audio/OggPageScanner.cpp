/*
 * Walks a byte buffer one Ogg page at a time and stops at the first page that is incomplete,
 * unrecognised or damaged. Scan takes a page's size from its header and segment table, checks that
 * those bytes exist before reading them, then compares PageChecksum with the stored value. Empty
 * input yields no error and zero valid bytes.
 */
#include "engine/audio/OggPageScanner.h"

#include <array>
#include <cstring>

namespace eng {
namespace {

constexpr size_t HEADER_SIZE = 27;
constexpr size_t CHECKSUM_OFFSET = 22;
constexpr size_t SEGMENT_COUNT_OFFSET = 26;

// Ogg's CRC-32: polynomial 0x04C11DB7, not reflected, starting from zero.
const std::array<uint32_t, 256>& CrcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            // The CRC is not reflected, so the byte enters at the top of the register and shifts
            // out to the left.
            uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit)
                r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    return table;
}

uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

} // namespace

uint32_t OggPageScanner::PageChecksum(std::span<const uint8_t> page) {
    const auto& table = CrcTable();
    uint32_t crc = 0;
    for (size_t i = 0; i < page.size(); ++i) {
        // The checksum field itself counts as zeros.
        const uint8_t byte = i >= CHECKSUM_OFFSET && i < CHECKSUM_OFFSET + 4 ? 0 : page[i];
        crc = (crc << 8) ^ table[((crc >> 24) & 0xFF) ^ byte];
    }
    return crc;
}

OggScan OggPageScanner::Scan(std::span<const uint8_t> bytes) {
    OggScan scan;
    size_t pos = 0;
    while (pos < bytes.size()) {
        const std::string where = " at byte " + std::to_string(pos);
        if (bytes.size() - pos < HEADER_SIZE) {
            // OggReader looks for the words "cut short" in the error to tell a truncated file from
            // a damaged one, so the wording matters.
            scan.error = "a page header is cut short" + where;
            return scan;
        }
        const uint8_t* header = &bytes[pos];
        if (std::memcmp(header, "OggS", 4) != 0 || header[4] != 0) {
            scan.error = "no Ogg page" + where;
            return scan;
        }
        const size_t segments = header[SEGMENT_COUNT_OFFSET];
        if (bytes.size() - pos < HEADER_SIZE + segments) {
            scan.error = "a page's segment table is cut short" + where;
            return scan;
        }
        // Segment entries of 255 and 10 give a body of 265 and a page of 27 + 2 + 265 = 294 bytes.
        size_t body = 0;
        for (size_t i = 0; i < segments; ++i)
            body += header[HEADER_SIZE + i];
        const size_t pageSize = HEADER_SIZE + segments + body;
        if (bytes.size() - pos < pageSize) {
            scan.error = "a page is cut short" + where;
            return scan;
        }
        if (PageChecksum(bytes.subspan(pos, pageSize)) != ReadU32(header + CHECKSUM_OFFSET)) {
            scan.error = "a page is damaged (checksum mismatch)" + where;
            return scan;
        }
        // validBytes moves only after the checks pass, so it rests on a page boundary.
        pos += pageSize;
        scan.validBytes = pos;
    }
    return scan;
}

} // namespace eng
