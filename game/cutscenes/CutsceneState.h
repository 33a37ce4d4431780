#pragma once
// The cutscenes' part of the run.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/run/RunServices.h"

#include <string>

namespace game {

struct CutsceneState {
    // The intro's first dialog began; every level start clears it (a restart keeps it).
    bool introShowed = false;
    // The level start under way came from a new game or the start of the next pass, not from the level
    // selection: only then does the intro play. Every level start clears it; a restart keeps it.
    bool introWanted = false;
    // The cutscene running now and its name, for the status line; the handle goes when the scene does.
    eng::Handle<eng::Component> running;
    std::string runningName;
};

// This run's CutsceneState: from the world of `component`, or for the static facades from the bound run.
inline CutsceneState& CutsceneStateOf(const eng::Component& component) {
    return RequireState<CutsceneState>(component, "CutsceneState");
}
inline CutsceneState& BoundCutsceneState() {
    return RequireBoundState<CutsceneState>("CutsceneState");
}

} // namespace game
