#pragma once
// The one place core texts meet the language tables: descriptor titles and time texts ask here, so wiring the
// tables in is a one-line change.

#include <string>

namespace game {

// The current language's text for `key`, or the key itself when there is none.
std::string Localize(const std::string& key);

} // namespace game
