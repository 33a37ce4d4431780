/*
 * Turns a button's on and off calls into door events for the chase. The locked flag drops repeated
 * calls, so the chase hears only real changes, and the lamps are redrawn from it. Flag and lamps
 * change even when there is no chase to tell.
 */
#include "game/level/BrandolfLock.h"

#include "game/level/BrandolfLevelController.h"
#include "game/level/LevelController.h"

#include "engine/core/Log.h"

namespace game {

void BrandolfLock::Start() {
    ShowLamps();
}

void BrandolfLock::Activate() {
    if (locked) return;
    locked = true;
    ShowLamps();
    if (BrandolfLevelController* chase = Chase()) chase->OnDoorClosed();
}

void BrandolfLock::Deactivate() {
    if (!locked) return;
    locked = false;
    ShowLamps();
    if (BrandolfLevelController* chase = Chase()) chase->OnDoorOpen();
}

// Looked up on each switch, not kept, so it is always the current level's controller; reported
// limits the error to the first failure.
BrandolfLevelController* BrandolfLock::Chase() {
    auto* chase = dynamic_cast<BrandolfLevelController*>(LevelController::Instance());
    if (!chase && !reported) {
        reported = true;
        eng::Log::Error("BrandolfLock " + gameObject()->Name() +
                        ": the level is no Brandolf chase; its button locks nothing");
    }
    return chase;
}

void BrandolfLock::ShowLamps() const {
    if (eng::GameObject* l = lockedLamp.Get()) l->SetActive(locked);
    if (eng::GameObject* l = openLamp.Get()) l->SetActive(!locked);
}

} // namespace game
