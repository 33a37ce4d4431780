#pragma once
// What the language facade (Lang) holds during a run: the language spoken and its table. It lives in the
// run's GameContext, so a fresh context is the state before Init.

#include "game/lang/LangTable.h"

#include <optional>
#include <string>

namespace game {

struct LangState {
    // The current language's name; "" until Init.
    std::string current;
    // The current language's table; empty until the first LoadLocale.
    std::optional<LangTable> locale;
    // Rises whenever a table is loaded, so texts on screen can tell that theirs may be stale.
    int version = 0;
};

} // namespace game
