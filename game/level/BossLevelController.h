#pragma once
// The level controller of a boss fight: the boss's hit points take the medal counter's place on the display,
// and the boss's death completes the level.

#include "game/actors/IEnemyOwner.h"
#include "game/level/LevelController.h"

#include "engine/core/Handle.h"

namespace game {

class IUIBoss;

class BossLevelController : public LevelController {
public:
    eng::Handle<IEnemyOwner> boss;

    template <class B> static void DescribeBase(B& t) {
        LevelController::DescribeBase(t);
        t.Field("boss", &BossLevelController::boss);
    }
    static void Describe(eng::TypeBuilder<BossLevelController>& t) { DescribeBase(t); }

    // The display's boss panel, or none when the display has none.
    IUIBoss* BossDisplay() const { return bossDisplay.Get(); }

protected:
    void StartLevel() override;

private:
    void ShowBossDisplay();
    void OnBossDie();

    eng::Handle<IUIBoss> bossDisplay;
};

} // namespace game
