/*
 * Links a boss's record to the level, feeding the display's boss bar and ending the level through
 * OnDie. StartLevel shows the bar first, because that fills bossDisplay, which the record is then
 * given.
 */
#include "game/level/BossLevelController.h"

#include "game/actors/IUIBoss.h"
#include "game/level/ILevelDisplay.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void BossLevelController::StartLevel() {
    LevelController::StartLevel();
    ShowBossDisplay();

    IEnemyOwner* bossOwner = boss.Get();
    if (!bossOwner) {
        eng::Log::Error("BossLevelController: the level " + (levelSO ? levelSO->name : gameObject()->Name()) +
                        " names no boss; it can only be completed otherwise");
        return;
    }
    // A record that already exists is kept as it is; one is made only when the boss has none yet.
    if (!bossOwner->EnemyRecord()) bossOwner->CreateEnemy();
    Enemy* record = bossOwner->EnemyRecord();
    if (!record) return;
    if (bossDisplay) {
        record->SetUIHPBar(bossDisplay);
        record->UpdateUIHP();
    }
    // The callback holds a handle instead of this, so a death reported after the controller is
    // gone does nothing.
    eng::Handle<BossLevelController> self(this);
    record->OnDie.Add([self]() {
        if (BossLevelController* level = self.Get()) level->OnBossDie();
    });
}

void BossLevelController::ShowBossDisplay() {
    ILevelDisplay* display = UIController();
    if (!display) return;
    display->ShowBossDisplay(true);
    bossDisplay = display->BossDisplay();
}

void BossLevelController::OnBossDie() {
    LevelCompleate();
}

} // namespace game
