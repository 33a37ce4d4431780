/*
 * Runs the level's opening title and swaps the medal counter for the boss display. Update rewrites
 * the title each frame while it is visible, then hides it, after which the early return stops the
 * timer.
 */
#include "game/ui/GameplayUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/Localize.h"
#include "game/level/LevelController.h"

namespace game {

std::string GameplayUI::MissionTitle() {
    LevelController* level = LevelController::Instance();
    std::string title = level && level->levelSO ? level->levelSO->title() : "";
    std::string line = Localize(KEY_LEVEL_NAME);
    std::size_t at = line.find(VALUE_PLACEHOLDER);
    // Only the first placeholder is replaced; a line without one is returned unchanged. With no
    // level the title put in is empty.
    if (at != std::string::npos) line.replace(at, std::string(VALUE_PLACEHOLDER).size(), title);
    return line;
}

void GameplayUI::ShowBoss(bool show) {
    if (UIBoss* boss = uIBoss.Get()) boss->gameObject()->SetActive(show);
    if (UIMedals* counter = uIMedals.Get()) counter->gameObject()->SetActive(!show);
}

void GameplayUI::Update() {
    eng::Text* title = missionName.Get();
    if (!title || !title->gameObject()->ActiveInHierarchy()) return;
    title->SetText(MissionTitle());
    // Scaled time: the title waits while the game is paused.
    missionNamePhase += eng::Time::deltaTime(services());
    // The comparison is strict: a phase of exactly 3 still shows the title.
    if (missionNamePhase > MISSION_NAME_TIME) title->gameObject()->SetActive(false);
}

} // namespace game
