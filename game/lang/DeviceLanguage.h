#pragma once
// Which of the game's languages the device speaks. Russian and Belarusian read Russian, Ukrainian reads
// Ukrainian, anything else (or nothing) English.

#include <string>
#include <string_view>

namespace game {

// The game's language for a locale name such as "uk_UA.UTF-8", "be-BY", "ru" or "C".
std::string LanguageOfLocale(std::string_view locale);

// The device's locale: the first of LC_ALL, LC_MESSAGES and LANG that is set, else SDL's first preferred
// locale, else "".
std::string DeviceLocale();

// LanguageOfLocale(DeviceLocale()).
std::string DeviceLanguage();

} // namespace game
