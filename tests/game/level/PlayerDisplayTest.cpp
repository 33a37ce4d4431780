// Every character the spawner makes reports to the display's player panel: the bar sized for its hit points,
// its icon, and its hit points as they change.
#include "game/level/LevelFlowFixture.h"

#include "game/actors/PlayerController.h"
#include "game/ui/ProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

TEST_F(LevelFlowTest, EachCharacterTheSpawnerMakesReportsToThePlayerPanel) {
    root.Write("SO/Players/Gorvan.json", R"({"hp": 40})");
    WriteSceneWithDisplay();
    game::LevelController* level = Play("level-a");
    ASSERT_NE(level, nullptr);
    auto icon = [this] { return Display("Gameplay/Player/Icon")->GetComponent<eng::Image>()->sprite; };
    auto barWidth = [this] {
        return Display("Gameplay/Player/HP/Frame")->GetComponent<eng::RectTransform>()->sizeDelta.x;
    };
    EXPECT_EQ(icon(), "icon-marvik");
    EXPECT_FLOAT_EQ(barWidth(), 312) << "30 hit points";

    level->PlayerSpawner()->NextChar();
    Frames(2);
    EXPECT_EQ(icon(), "icon-gorvan");
    EXPECT_FLOAT_EQ(barWidth(), 412) << "40 hit points";

    auto* gorvan = engine->world().FindObjectOfType<game::PlayerController>();
    ASSERT_EQ(gorvan->playerSO->name, "Gorvan");
    gorvan->Player()->Hit(10);
    EXPECT_FLOAT_EQ(Display("Gameplay/Player/HP")->GetComponent<game::ProgressBar>()->value, 0.75f);
}

} // namespace
