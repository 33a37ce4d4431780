/*
 * Walks an Ogg file page by page and finds how many bytes from its start are whole pages with a
 * matching checksum. Scan sizes a page from its header and segment table, checks it through
 * PageChecksum, then steps to the next, stopping at the first fault. The good length is kept even
 * when an error is set, so a caller can still use the pages before a break. Empty input gives zero
 * bytes and no error.
 */
#include "engine/audio/OggPageScanner.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace eng {
namespace {

constexpr size_t HEADER_SIZE = 27;
constexpr size_t CHECKSUM_OFFSET = 22;
constexpr size_t SEGMENT_COUNT_OFFSET = 26;

// Ogg's CRC-32: polynomial 0x04C11DB7, not reflected, starting from zero. Four tables let the body of a page
// go four bytes a step: a shipped track is a megabyte of pages, checked whole before it plays.
using CrcTables = std::array<std::array<uint32_t, 256>, 4>;

// Entry t[k][i] is what byte i does to the checksum once k zero bytes have followed it, which is
// what lets four bytes be folded in at once. The tables are filled on the first call and shared
// after that.
const CrcTables& Crc() {
    static const CrcTables tables = [] {
        CrcTables t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit)
                r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            t[0][i] = r;
        }
        for (size_t k = 1; k < t.size(); ++k)
            for (uint32_t i = 0; i < 256; ++i)
                t[k][i] = (t[k - 1][i] << 8) ^ t[0][t[k - 1][i] >> 24];
        return t;
    }();
    return tables;
}

uint32_t CrcBytes(uint32_t crc, const uint8_t* p, size_t size) {
    const CrcTables& t = Crc();
    for (; size >= 4; size -= 4, p += 4) {
        crc ^= (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
               (static_cast<uint32_t>(p[2]) << 8) | p[3];
        crc = t[3][crc >> 24] ^ t[2][(crc >> 16) & 0xFF] ^ t[1][(crc >> 8) & 0xFF] ^ t[0][crc & 0xFF];
    }
    // The last one to three bytes go singly. The result equals a byte-by-byte pass, so a page can
    // be summed in pieces of any length, as PageChecksum does.
    for (; size > 0; --size, ++p)
        crc = (crc << 8) ^ t[0][((crc >> 24) & 0xFF) ^ *p];
    return crc;
}

uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

} // namespace

uint32_t OggPageScanner::PageChecksum(std::span<const uint8_t> page) {
    // The checksum field itself counts as zeros.
    static constexpr uint8_t ZEROS[4] = {0, 0, 0, 0};
    const size_t before = std::min(page.size(), CHECKSUM_OFFSET);
    uint32_t crc = CrcBytes(0, page.data(), before);
    if (page.size() <= CHECKSUM_OFFSET) return crc;
    const size_t field = std::min<size_t>(page.size() - CHECKSUM_OFFSET, 4);
    crc = CrcBytes(crc, ZEROS, field);
    return CrcBytes(crc, page.data() + CHECKSUM_OFFSET + field, page.size() - CHECKSUM_OFFSET - field);
}

OggScan OggPageScanner::Scan(std::span<const uint8_t> bytes) {
    OggScan scan;
    size_t pos = 0;
    while (pos < bytes.size()) {
        // OggReader::Open looks for the words "cut short" in these errors to tell a truncated file
        // from a damaged one, so rewording them changes which files it accepts.
        const std::string where = " at byte " + std::to_string(pos);
        if (bytes.size() - pos < HEADER_SIZE) {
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
        // The table holds one length byte per segment: entries of 255, 255 and 10 give a body of
        // 520 and a page of 27 + 3 + 520 = 550 bytes.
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
        pos += pageSize;
        scan.validBytes = pos;
    }
    return scan;
}

} // namespace eng
