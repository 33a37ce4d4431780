#pragma once
// What the language facade (Lang) holds during a run: the language spoken and its table. One per run, so a
// fresh one is the state before Init.

#include "game/lang/LangTable.h"
#include "game/run/RunServices.h"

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

// This run's LangState: from the world of `component`, or for the static facades from the bound run.
inline LangState& LangStateOf(const eng::Component& component) {
    return RequireState<LangState>(component, "LangState");
}
inline LangState& BoundLangState() {
    return RequireBoundState<LangState>("LangState");
}

} // namespace game
