#include "engine/text/TextCase.h"

#include "engine/text/Utf8.h"

namespace eng {
namespace {

bool InRange(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

// Ranges where upper and lower case alternate, one code point each. `upperIsEven` tells which of the pair
// comes first.
struct AlternatingRange {
    char32_t first;
    char32_t last;
    bool upperIsEven;
};

constexpr AlternatingRange ALTERNATING[] = {
    {0x0100, 0x012F, true},  // Ā ā … Į į
    {0x0132, 0x0137, true},  // Ĳ ĳ … Ķ ķ
    {0x0139, 0x0148, false}, // Ĺ ĺ … Ň ň
    {0x014A, 0x0177, true},  // Ŋ ŋ … Ŷ ŷ
    {0x0179, 0x017E, false}, // Ź ź … Ž ž
    {0x0460, 0x0481, true},  // historic Cyrillic
    {0x048A, 0x04BF, true},  // Ґ ґ and the letters of Caucasian and Asian languages
    {0x04C1, 0x04CE, false}, {0x04D0, 0x052F, true},
};

const AlternatingRange* FindAlternating(char32_t c) {
    for (const auto& range : ALTERNATING)
        if (InRange(c, range.first, range.last)) return &range;
    return nullptr;
}

bool IsUpperOf(const AlternatingRange& range, char32_t c) {
    return ((c % 2) == 0) == range.upperIsEven;
}

} // namespace

char32_t TextCase::ToUpper(char32_t c) {
    if (InRange(c, U'a', U'z')) return c - 0x20;
    if (InRange(c, 0x00E0, 0x00FE) && c != 0x00F7) return c - 0x20; // à … þ, not ÷
    if (c == 0x00FF) return 0x0178;                                 // ÿ → Ÿ
    if (c == 0x0131) return U'I';                                   // dotless ı
    if (InRange(c, 0x0430, 0x044F)) return c - 0x20;                // а … я
    if (InRange(c, 0x0450, 0x045F)) return c - 0x50;                // ѐ ё … і ї … џ
    if (c == 0x04CF) return 0x04C0;                                 // palochka
    if (const AlternatingRange* range = FindAlternating(c))
        if (!IsUpperOf(*range, c)) return c - 1;
    return c;
}

char32_t TextCase::ToLower(char32_t c) {
    if (InRange(c, U'A', U'Z')) return c + 0x20;
    if (InRange(c, 0x00C0, 0x00DE) && c != 0x00D7) return c + 0x20; // À … Þ, not ×
    if (c == 0x0178) return 0x00FF;
    if (c == 0x0130) return U'i'; // İ; its combining dot is dropped, as a one-to-one mapping must
    if (InRange(c, 0x0410, 0x042F)) return c + 0x20;
    if (InRange(c, 0x0400, 0x040F)) return c + 0x50;
    if (c == 0x04C0) return 0x04CF;
    if (const AlternatingRange* range = FindAlternating(c))
        if (IsUpperOf(*range, c)) return c + 1;
    return c;
}

namespace {

template <typename Map> std::string MapText(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size())
        Utf8::Append(out, map(Utf8::Next(text, pos)));
    return out;
}

} // namespace

std::string TextCase::ToUpper(std::string_view text) {
    return MapText(text, [](char32_t c) { return ToUpper(c); });
}

std::string TextCase::ToLower(std::string_view text) {
    return MapText(text, [](char32_t c) { return ToLower(c); });
}

} // namespace eng
