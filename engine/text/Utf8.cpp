/*
 * Converts between UTF-8 bytes and code points. Decoding and counting both step through the text
 * with Next, so they agree on how many code points a damaged text holds. Encoding goes through
 * Append, which swaps unencodable values for the replacement character. Ill-formed bytes are
 * therefore not restored by decoding and encoding again.
 */
#include "engine/text/Utf8.h"

namespace eng {
namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// How many bytes the lead byte announces and the range its first continuation byte must fall in; the narrow
// ranges are what rule out overlong forms, surrogates and values past U+10FFFF without decoding them first.
struct LeadInfo {
    int length;
    unsigned char low;
    unsigned char high;
};

// Length 0 marks a byte that cannot start a multi-byte sequence: continuation bytes, C0, C1 and F5
// to FF. ED must be tested before the general E1 to EF range, which would otherwise let surrogates
// through. The limits meet the edges exactly: E0 A0 80 is U+0800 and F4 8F BF BF is U+10FFFF.
LeadInfo Lead(unsigned char byte) {
    if (byte >= 0xC2 && byte <= 0xDF) return {2, 0x80, 0xBF};
    if (byte == 0xE0) return {3, 0xA0, 0xBF};
    if (byte == 0xED) return {3, 0x80, 0x9F};
    if (byte >= 0xE1 && byte <= 0xEF) return {3, 0x80, 0xBF};
    if (byte == 0xF0) return {4, 0x90, 0xBF};
    if (byte >= 0xF1 && byte <= 0xF3) return {4, 0x80, 0xBF};
    if (byte == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

} // namespace

char32_t Utf8::Next(std::string_view text, std::size_t& pos) {
    if (pos >= text.size()) return REPLACEMENT;
    const auto first = static_cast<unsigned char>(text[pos]);
    if (first < 0x80) {
        ++pos;
        return first;
    }
    const LeadInfo lead = Lead(first);
    if (lead.length == 0) {
        ++pos;
        return REPLACEMENT;
    }
    // Drops the length marker bits, keeping 5, 4 or 3 payload bits for lengths 2, 3 and 4. E2 82
    // AC starts as 2, becomes 0x82, then 0x20AC.
    char32_t value = first & (0xFF >> (lead.length + 1));
    // Starting one past the lead byte means even a failed read advances, so loops over Next end.
    std::size_t at = pos + 1;
    for (int i = 1; i < lead.length; ++i, ++at) {
        if (at >= text.size()) {
            pos = at;
            return REPLACEMENT;
        }
        const auto byte = static_cast<unsigned char>(text[at]);
        const bool inRange = i == 1 ? (byte >= lead.low && byte <= lead.high) : IsContinuation(byte);
        if (!inRange) {
            // In E2 82 41 the first two bytes give one U+FFFD and the 41 is then read as "A".
            pos = at; // the offending byte starts the next read
            return REPLACEMENT;
        }
        value = (value << 6) | (byte & 0x3F);
    }
    pos = at;
    return value;
}

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string out;
    // Each code point uses at least one byte, so the byte count is an upper bound and the string
    // need not grow.
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size())
        out.push_back(Next(text, pos));
    return out;
}

void Utf8::Append(std::string& out, char32_t c) {
    // Done before the length is chosen, so the last branch sees nothing above U+10FFFF and four
    // bytes suffice.
    if (c > MAX_CODE_POINT || IsSurrogate(c)) c = REPLACEMENT;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Utf8::Encode(std::u32string_view codePoints) {
    std::string out;
    // Exact for ASCII only; other code points take two to four bytes and may make the string grow.
    out.reserve(codePoints.size());
    for (char32_t c : codePoints)
        Append(out, c);
    return out;
}

std::string Utf8::Encode(char32_t codePoint) {
    std::string out;
    Append(out, codePoint);
    return out;
}

std::size_t Utf8::Length(std::string_view text) {
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        Next(text, pos);
        ++count;
    }
    return count;
}

} // namespace eng
