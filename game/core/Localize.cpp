#include "game/core/Localize.h"

namespace game {

// The language tables (Lang) have not landed: every key reads as untranslated, which is exactly what a lookup
// of a missing key answers. Replace the body with `return Lang::Get(key);` once they exist.
std::string Localize(const std::string& key) {
    return key;
}

} // namespace game
