#pragma once
// UTF-8 in and out. Texts come from language tables and level data that anyone can edit, so decoding never
// fails: every ill-formed byte sequence reads as U+FFFD and the rest of the text survives.

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

class Utf8 {
public:
    static constexpr char32_t REPLACEMENT = 0xFFFD;
    static constexpr char32_t MAX_CODE_POINT = 0x10FFFF;

    // The code point starting at byte `pos`; `pos` moves past it. Each maximal ill-formed subpart (a stray
    // continuation byte, a truncated sequence, an overlong form, a surrogate, a value past U+10FFFF) gives
    // one U+FFFD and consumes only its own bytes. At or past the end it returns U+FFFD and leaves `pos`.
    static char32_t Next(std::string_view text, std::size_t& pos);

    static std::u32string Decode(std::string_view text);
    // Surrogates and values past U+10FFFF cannot be written in UTF-8: they come out as U+FFFD.
    static void Append(std::string& out, char32_t codePoint);
    static std::string Encode(std::u32string_view codePoints);
    static std::string Encode(char32_t codePoint);
    // Number of code points Decode would give.
    static std::size_t Length(std::string_view text);
};

} // namespace eng
