#include "game/ui/MobileGameplayUI.h"

#include "game/level/LevelController.h"

namespace game {

void MobileGameplayUI::OnPauseMenu() {
    LevelController* level = LevelController::Instance();
    // The same guard as the pause key: no pause once the attempt has ended.
    if (level && !level->isAlreadyComplete) level->SetPause(true);
}

} // namespace game
