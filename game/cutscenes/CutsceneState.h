#pragma once
// The cutscenes' part of the run.

#include "game/run/RunServices.h"

namespace game {

struct CutsceneState {
    // The intro's first dialog began; every level start clears it (a restart keeps it).
    bool introShowed = false;
};

// This run's CutsceneState: from the world of `component`, or for the static facades from the bound run.
inline CutsceneState& CutsceneStateOf(const eng::Component& component) {
    return RequireState<CutsceneState>(component, "CutsceneState");
}
inline CutsceneState& BoundCutsceneState() {
    return RequireBoundState<CutsceneState>("CutsceneState");
}

} // namespace game
