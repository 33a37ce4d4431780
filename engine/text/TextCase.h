#pragma once
// Upper and lower case for the scripts our texts are written in: Latin (with the Latin-1 and Latin
// Extended-A letters) and Cyrillic (Russian, Ukrainian, Belarusian and the rest of the block). Menu labels
// are shown in capitals in every language, so Cyrillic must not be left in lower case. Anything outside those
// ranges, and letters whose other case is more than one character (ß, ŉ), stays as it is.

#include <string>
#include <string_view>

namespace eng {

class TextCase {
public:
    static char32_t ToUpper(char32_t c);
    static char32_t ToLower(char32_t c);
    // Whole UTF-8 texts; ill-formed bytes come out as U+FFFD, as Utf8 reads them.
    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);
};

} // namespace eng
