// The shipped display, dialogs and portraits: the template builds with every part the code looks up and every
// picture it names drawn, and every dialog's speakers and lines exist in all three languages.

#include "support/EngineFixture.h"

#include "engine/anim/AnimTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteSheet.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTypes.h"
#include "game/core/CharacterSO.h"
#include "game/core/LevelSO.h"
#include "game/lang/Lang.h"
#include "game/types/GameContext.h"
#include "game/types/GameTypes.h"
#include "game/ui/DialogSO.h"
#include "game/ui/UIController.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace {

class HudContentTest : public EngineTest {
protected:
    // Templates name their components by type, so the types must be registered before the first
    // Instantiate.
    void SetUp() override {
        EngineTest::SetUp();
        game::Attach(context, world());
        eng::RegisterPhysicsTypes();
        eng::RegisterAnimTypes();
        eng::RegisterRenderTypes();
        eng::RegisterUiTypes();
        game::RegisterGameTypes();
        game::Lang::Init();
    }
    game::GameContext context; // fresh per test
    // A sprite counts as drawn only if the sheet finds it and it is not a placeholder. The
    // reference is tested first, so a missing sprite gives false and is not dereferenced.
    bool Drawn(const std::string& sprite) {
        eng::SpriteRef ref = eng::SpriteSheet::Find(&engine->resources(), sprite);
        return ref && !ref.sprite->placeholder;
    }
    // Parsing runs with exceptions off: a missing or malformed file gives a discarded value, which
    // is not an object, so the is_object check on each table reports it.
    static nlohmann::json Table(const std::string& language) {
        std::ifstream in(std::string(HOGFRONT_TEST_ASSETS) + "/locales/" + language + ".json");
        return nlohmann::json::parse(in, nullptr, false);
    }
};

// Walks the tree depth first and appends without clearing, so one list can gather several trees.
// Active state is not looked at, so pictures on hidden panels are collected too.
void CollectImages(eng::GameObject* object, std::vector<eng::Image*>& out) {
    for (eng::Image* image : object->GetComponents<eng::Image>())
        out.push_back(image);
    for (eng::Transform* child : object->transform().Children())
        CollectImages(child->gameObject(), out);
}

TEST_F(HudContentTest, TheDisplayBuildsWithItsPartsAndItsArt) {
    // The capture is in place before the build and stays through one frame, so errors from
    // building the template and from the first update both fail the test.
    eng::LogCapture log;
    eng::GameObject* ui = eng::Instantiate(services(), "UI/Game UI");
    ASSERT_NE(ui, nullptr);
    Frames(1);
    for (const eng::LogEntry& e : log.Entries())
        EXPECT_NE(e.level, eng::LogLevel::Error) << e.message;
    game::UIController* display = ui->GetComponent<game::UIController>();
    ASSERT_NE(display, nullptr);
    // The template's path ends in "Game UI", but the object is called "UI", the root name that
    // lookups such as "UI/Canvas/Fader" start from.
    EXPECT_EQ(ui->Name(), "UI");
    for (const char* part : {"Canvas", "Canvas/Sign Container", "Canvas/SelectChar", "Canvas/Fader"})
        EXPECT_NE(ui->transform().Find(part), nullptr) << part;
    EXPECT_TRUE(display->canvas && display->gameplay && display->mobilegameplay && display->selectChar &&
                display->pauseMenu && display->levelComplete && display->failedAttempt &&
                display->DialogUI());
    // Both layouts are checked in full because either can be the one in use, and reports go to
    // both.
    for (game::GameplayUI* layout : {display->gameplay.Get(), display->mobilegameplay.Get()}) {
        ASSERT_NE(layout, nullptr);
        EXPECT_TRUE(layout->uIPlayer && layout->uIBoss && layout->uIMedals && layout->missionName);
        game::UIPlayer& player = *layout->uIPlayer;
        EXPECT_TRUE(player.hpBar && player.cooldownBar && player.iconImage && player.abilIconImage);
        // SetIcon picks from these lists by index, so three entries cover indices 0 to 2.
        EXPECT_EQ(player.icons.size(), 3u);
        EXPECT_EQ(player.abilIcons.size(), 3u);
        EXPECT_EQ(layout->uIBoss->icons.size(), 3u);
    }

    std::vector<eng::Image*> images;
    CollectImages(ui, images);
    // Dialog frames and signs are templates of their own and not in the display's tree, so they
    // are built here and their images join the same list.
    for (const char* frame : {"UI/Dialog Left", "UI/Dialog Right", "UI/Sign"})
        if (eng::GameObject* made = eng::Instantiate(services(), frame)) CollectImages(made, images);
    for (eng::Image* image : images) {
        // An image with an empty sprite names no picture, so there is nothing to look up.
        if (!image->sprite.empty()) {
            EXPECT_TRUE(Drawn(image->sprite)) << image->sprite;
        }
    }
    // These sprites are put into an image only when an icon is set. The walk over the tree sees
    // just the picture an image holds now, so the lists are checked separately.
    for (game::GameplayUI* layout : {display->gameplay.Get(), display->mobilegameplay.Get()})
        for (const auto* list :
             {&layout->uIPlayer->icons, &layout->uIPlayer->abilIcons, &layout->uIBoss->icons})
            for (const std::string& sprite : *list)
                EXPECT_TRUE(Drawn(sprite)) << sprite;
}

TEST_F(HudContentTest, EverySpeakerHasAPortraitAndEveryLineIsTranslated) {
    const nlohmann::json tables[] = {Table("English"), Table("Russian"), Table("Ukrainian")};
    for (const auto& table : tables)
        ASSERT_TRUE(table.is_object());
    auto dialogs = engine->resources().LoadAll<game::DialogSO>("SO/Dialogs");
    ASSERT_FALSE(dialogs.empty());
    for (const auto& dialog : dialogs) {
        // Speaker, line and side are parallel lists: entry i of each belongs to one replica, so
        // the lengths have to agree.
        EXPECT_EQ(dialog->text.size(), dialog->character.size()) << dialog->name;
        EXPECT_EQ(dialog->leftSide.size(), dialog->character.size()) << dialog->name;
        for (const game::Replica& replica : dialog->replicas()) {
            // This one is an assertion because the next line dereferences the speaker; a missing
            // one ends the whole test.
            ASSERT_NE(replica.character, nullptr) << dialog->name << " " << replica.text;
            EXPECT_TRUE(Drawn(replica.character->dialogSprite)) << replica.character->name;
            // A key absent from the table yields the empty default, so a missing translation and
            // an empty one fail alike.
            for (const auto& table : tables)
                EXPECT_FALSE(table.value(replica.text, std::string()).empty()) << replica.text;
        }
    }
    // This also covers characters that no dialog uses yet.
    for (const auto& speaker : engine->resources().LoadAll<game::CharacterSO>("SO/Characters"))
        EXPECT_TRUE(Drawn(speaker->dialogSprite)) << speaker->name;
    // The levels that name dialogs name ones that exist.
    for (const auto& level : engine->resources().LoadAll<game::LevelSO>("SO/Levels"))
        for (const std::string& path : {level->dialogOnStart, level->dialogOnFinish}) {
            // An empty path means the level has no dialog at that point, which is allowed.
            if (!path.empty()) {
                EXPECT_NE(engine->resources().Load<game::DialogSO>(path), nullptr) << level->name;
            }
        }
}

} // namespace
