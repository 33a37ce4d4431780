#include "game/cutscenes/CutsceneIntro.h"

#include "game/core/GameContext.h"

namespace game {

bool CutsceneIntro::Showed() {
    return BoundContext().introShowed;
}

void CutsceneIntro::SetShowed(bool value) {
    BoundContext().introShowed = value;
}

} // namespace game
