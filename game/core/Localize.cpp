/*
 * Passes the key to Lang::Get and returns its answer unchanged.
 */
#include "game/core/Localize.h"

#include "game/lang/Lang.h"

namespace game {

std::string Localize(const std::string& key) {
    return Lang::Get(key);
}

} // namespace game
