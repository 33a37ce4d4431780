/*
 * Reads and writes introShowed in the bound run's CutsceneState, keeping no copy.
 */
#include "game/cutscenes/CutsceneIntro.h"

#include "game/cutscenes/CutsceneState.h"

namespace game {

bool CutsceneIntro::Showed() {
    return BoundCutsceneState().introShowed;
}

void CutsceneIntro::SetShowed(bool value) {
    BoundCutsceneState().introShowed = value;
}

} // namespace game
