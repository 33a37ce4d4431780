#include "game/level/BossLevelController.h"

#include "game/ui/IUIBoss.h"
#include "game/ui/UIController.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

namespace {

eng::GameObject* FindInTree(eng::GameObject& root, const std::string& name) {
    for (eng::Transform* child : root.transform().Children()) {
        if (child->gameObject()->Name() == name) return child->gameObject();
        if (eng::GameObject* found = FindInTree(*child->gameObject(), name)) return found;
    }
    return nullptr;
}

} // namespace

void BossLevelController::StartLevel() {
    LevelController::StartLevel();
    ShowBossDisplay();

    IEnemyOwner* bossOwner = boss.Get();
    if (!bossOwner) {
        eng::Log::Error("BossLevelController: the level " + (levelSO ? levelSO->name : gameObject()->Name()) +
                        " names no boss; it can only be completed otherwise");
        return;
    }
    if (!bossOwner->EnemyRecord()) bossOwner->CreateEnemy();
    Enemy* record = bossOwner->EnemyRecord();
    if (!record) return;
    if (IUIBoss* display = bossDisplay.Get()) {
        record->SetUIHPBar(eng::Handle<IUIHPBar>(display, dynamic_cast<eng::Component*>(display)));
        record->UpdateUIHP();
    }
    eng::Handle<BossLevelController> self(this);
    record->OnDie.Add([self]() {
        if (BossLevelController* level = self.Get()) level->OnBossDie();
    });
}

void BossLevelController::ShowBossDisplay() {
    game::UIController* display = UIController();
    if (!display) return;
    eng::GameObject& root = *display->gameObject();
    if (eng::GameObject* counter = FindInTree(root, MEDALS_NAME)) counter->SetActive(false);
    eng::GameObject* panel = FindInTree(root, BOSS_DISPLAY_NAME);
    IUIBoss* bossPanel = panel ? panel->GetComponent<IUIBoss>() : nullptr;
    if (!bossPanel) {
        eng::Log::Warning("BossLevelController: the display has no boss panel \"" +
                          std::string(BOSS_DISPLAY_NAME) + "\"; the boss's hit points are not shown");
        return;
    }
    panel->SetActive(true);
    bossDisplay = eng::Handle<IUIBoss>(bossPanel, dynamic_cast<eng::Component*>(bossPanel));
}

void BossLevelController::OnBossDie() {
    LevelCompleate();
}

} // namespace game
