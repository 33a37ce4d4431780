/*
 * Sets the boss icon after the base start, which is what fills BossDisplay().
 */
#include "game/level/HerMajorLevelController.h"

#include "game/actors/IUIBoss.h"

namespace game {

void HerMajorLevelController::StartLevel() {
    BossLevelController::StartLevel();
    if (IUIBoss* display = BossDisplay()) display->SetIcon(HER_MAJOR_ICON);
}

} // namespace game
