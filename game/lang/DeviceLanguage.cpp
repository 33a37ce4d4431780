/*
 * Maps the device's locale to the name of one of the game's languages. DeviceLocale finds a locale
 * string, LanguagePart cuts it down to its lower-case language letters, and LanguageOfLocale looks
 * those up in the code table.
 */
#include "game/lang/DeviceLanguage.h"

#include "game/lang/Lang.h"

#include <SDL.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace game {
namespace {

// Two- and three-letter codes as locales write them, and the full names some systems use.
constexpr std::array<std::pair<std::string_view, const char*>, 10> LANGUAGE_CODES = {{
    {"ru", Lang::RUSSIAN},
    {"rus", Lang::RUSSIAN},
    {"russian", Lang::RUSSIAN},
    {"be", Lang::RUSSIAN},
    {"bel", Lang::RUSSIAN},
    {"belarusian", Lang::RUSSIAN},
    {"uk", Lang::UKRAINIAN},
    {"ukr", Lang::UKRAINIAN},
    {"ukrainian", Lang::UKRAINIAN},
    {"en", Lang::ENGLISH},
}};

// The language part of a locale: the letters before the territory, encoding or modifier.
std::string LanguagePart(std::string_view locale) {
    // "uk_UA.UTF-8" stops at the underscore and gives "uk"; "C" gives "c". The unsigned char casts
    // matter because isalpha and tolower are undefined for negative char values.
    std::string out;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

} // namespace

// The whole language part must equal a code, so "c", an empty string or an unlisted language falls
// through to English.
std::string LanguageOfLocale(std::string_view locale) {
    const std::string language = LanguagePart(locale);
    for (const auto& [code, name] : LANGUAGE_CODES)
        if (language == code) return name;
    return Lang::ENGLISH;
}

std::string DeviceLocale() {
    // A variable that is set but empty counts as unset. A value such as "C" does count, so SDL is
    // not asked then and the language becomes English.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    std::string out;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // SDL ends its list with an entry whose language is null, so an empty list shows up here
        // as a null first entry.
        if (locales[0].language) {
            out = locales[0].language;
            if (locales[0].country) out += std::string("_") + locales[0].country;
        }
        // The list is the caller's to free; the strings were copied into `out` before this.
        SDL_free(locales);
    }
    return out;
}

std::string DeviceLanguage() {
    return LanguageOfLocale(DeviceLocale());
}

} // namespace game
