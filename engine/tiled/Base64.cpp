/*
 * Decodes base64 text in one pass: a lookup table built at compile time sorts each byte into a
 * sextet value, whitespace, padding or an error, and four sextets at a time become three bytes. A
 * partial last group is settled after the loop, where the padding is checked too. Empty text gives
 * an empty vector, not a failure.
 */
#include "engine/tiled/Base64.h"

#include <array>

namespace eng {
namespace {

constexpr int INVALID = -1;
constexpr int SKIP = -2;
constexpr int PAD = -3;

constexpr std::array<int, 256> MakeTable() {
    std::array<int, 256> table{};
    // Zero is the sextet for 'A', so unlisted bytes need a distinct marker.
    for (auto& v : table)
        v = INVALID;
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(alphabet[i])] = i;
    for (char c : {' ', '\n', '\r', '\t'})
        table[static_cast<unsigned char>(c)] = SKIP;
    table['='] = PAD;
    return table;
}

constexpr std::array<int, 256> TABLE = MakeTable();

} // namespace

std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text) {
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t bits = 0;
    int count = 0;   // sextets in the current quantum
    int padding = 0; // '=' seen; only more padding and whitespace may follow
    for (char c : text) {
        const int v = TABLE[static_cast<unsigned char>(c)];
        if (v == SKIP) continue;
        if (v == INVALID) return std::nullopt;
        if (v == PAD) {
            ++padding;
            continue;
        }
        if (padding) return std::nullopt;
        bits = (bits << 6) | static_cast<std::uint32_t>(v);
        if (++count == 4) {
            out.push_back(static_cast<std::uint8_t>(bits >> 16));
            out.push_back(static_cast<std::uint8_t>(bits >> 8));
            out.push_back(static_cast<std::uint8_t>(bits));
            bits = 0;
            count = 0;
        }
    }
    // One leftover sextet has only 6 bits, too few for a byte. Padding may be absent, but if
    // present must complete the group.
    if (count == 1 || padding > 2 || (padding && count + padding != 4)) return std::nullopt;
    if (count == 2) out.push_back(static_cast<std::uint8_t>(bits >> 4));
    // "TWE=" leaves 18 bits, 79236: the shifts give 77 and 97, "Ma".
    if (count == 3) {
        out.push_back(static_cast<std::uint8_t>(bits >> 10));
        out.push_back(static_cast<std::uint8_t>(bits >> 2));
    }
    return out;
}

} // namespace eng
