#pragma once
// The main menu as a player meets it, over a resource root of the test's own: the shipped MainMenu scene, a
// chain of four small levels (the third a boss fight, the second with five medals), a short English table,
// and a game object started from a start scene. Keys reach the game through the input bench, so "extra",
// "back" and the arrows are pressed as a player presses them. The splash is skipped unless a case asks.

#include "game/input/InputRig.h"

#include "game/audio/AudioController.h"
#include "game/core/Game.h"
#include "game/core/PlayerData.h"
#include "game/lang/Lang.h"
#include "game/run/RunHooks.h"
#include "game/types/GameTypes.h"
#include "game/ui/LevelSelectorUI.h"
#include "game/ui/MainMenuDevelopers.h"
#include "game/ui/MainMenuUI.h"
#include "game/ui/SettingsUI.h"
#include "game/ui/SlotSelectUI.h"
#include "game/ui/SlotUI.h"

#include "engine/audio/AudioTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace main_menu_rig {

class MainMenuTest : public input_rig::InputRigTest {
protected:
    static constexpr const char* TABLE = R"json({
        "language-current": "English", "slot": "Slot (number)", "no-mission-available": "No missions left",
        "boss-level": "Boss fight", "not-pass-level": "Not passed yet", "slot-empty": "Empty slot",
        "l1-title": "Edge of the woods", "l2-title": "Deep woods", "l3-title": "The warden",
        "l4-title": "Clearing", "theme-forest-title": "Forest"})json";

    void SetUp() override {
        InputRigTest::SetUp();
        eng::RegisterUiTypes();
        eng::RegisterAudioTypes();
        eng::RegisterRenderTypes(); // the credits' scene has a camera and sprites
        game::RegisterGameTypes();
        context->run.launch.language = "English"; // a language asked for this run: no selector on the way
        context->ui.developersShowed = true;

        root.Write("locales/English.json", TABLE);
        root.Write("SO/Themes/forest.json", R"({"type": "ThemeSO"})");
        WriteLevel("l1", "\"nextLevel\": \"SO/Levels/l2\", \"medals\": 10");
        WriteLevel("l2", "\"nextLevel\": \"SO/Levels/l3\", \"medals\": 5");
        WriteLevel("l3", "\"nextLevel\": \"SO/Levels/l4\", \"isBoss\": true");
        WriteLevel("l4", "\"medals\": 0");
        root.Write("Scenes/Start.json", R"({"objects": [{"name": "Game", "components": [
            {"type": "InputControllerStep"}, {"type": "Game", "firstLevel": "SO/Levels/l1"}]}]})");
        root.Write("Scenes/Game.json", R"({"objects": []})");
        root.Write("Scenes/Shop.json", R"({"objects": []})");
        CopyShipped("Scenes/MainMenu.json");
        CopyShipped("Languages/Language Select.json");
    }
    void WriteLevel(const std::string& name, const std::string& fields) {
        root.Write("SO/Levels/" + name + ".json",
                   "{\"type\": \"LevelSO\", \"theme\": \"SO/Themes/forest\", " + fields + "}");
    }
    // A file of the built game's resources, copied into this case's own.
    void CopyShipped(const std::string& relative) {
        std::ifstream in(std::string(HOGFRONT_TEST_ASSETS) + "/" + relative, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        ASSERT_FALSE(text.str().empty()) << "the built assets hold no " << relative;
        root.Write(relative, text.str());
    }

    // The game started from its start scene, then the main menu with its first frames run. Anything the
    // scene file itself gets wrong (an unknown field, a name that leads nowhere) fails the case.
    void OpenMenu() {
        eng::LogCapture log;
        ASSERT_TRUE(engine->scenes().LoadNow("Start"));
        Frame();
        ASSERT_NE(game::Game::Instance(), nullptr);
        game::Lang::LoadLocale("English");
        bool loaded = engine->scenes().LoadNow("MainMenu");
        Frames(2);
        std::string sceneErrors;
        for (const eng::LogEntry& entry : log.Entries())
            if (entry.level == eng::LogLevel::Error && entry.message.find("MainMenu") != std::string::npos)
                sceneErrors += entry.message + "\n";
        ASSERT_TRUE(loaded) << sceneErrors;
        EXPECT_EQ(sceneErrors, "");
        ASSERT_NE(Menu(), nullptr);
    }
    // A record in `slot` in which the first `passed` levels of the chain are completed.
    void SaveRecord(int slot, int passed, int stage = 0, int medalsOnFirst = 0) {
        game::PlayerData data;
        data.NewGame(slot);
        game::SaveData& record = *data.SaveData();
        record.stage = stage;
        const char* names[] = {"l1", "l2", "l3", "l4"};
        for (int i = 0; i < passed; ++i)
            record.GetLevel(names[i])->passed = true;
        record.GetLevel("l1")->medals = medalsOnFirst;
        data.Save();
    }
    bool Stored(int slot) { return engine->store().HasKey(game::PlayerData::KeyOf(slot)); }

    game::MainMenuUI* Menu() { return game::MainMenuUI::instance(); }
    // Under the menu, hidden screens included.
    eng::GameObject* Find(const std::string& path) {
        eng::GameObject* canvas = engine->world().Find("Canvas");
        eng::Transform* found = canvas ? canvas->transform().Find("Menu/Screens/" + path) : nullptr;
        return found ? found->gameObject() : nullptr;
    }
    template <class T> T* Get(const std::string& path) {
        eng::GameObject* object = Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    std::string TextOf(const std::string& path) {
        auto* text = Get<eng::Text>(path);
        return text ? text->text : "<no text at " + path + ">";
    }
    bool Shown(const std::string& path) {
        eng::GameObject* object = Find(path);
        return object && object->ActiveInHierarchy();
    }
    // The name of the one screen up, "" when none, "several" when more than one.
    std::string VisibleScreen() {
        std::string shown;
        for (const char* name :
             {"Main", "QuitDialog", "DeleteDialog", "Slots", "Levels", "Settings", "Controls"}) {
            if (!Shown(name)) continue;
            if (!shown.empty()) return "several";
            shown = name;
        }
        return shown;
    }
    std::string Selected() {
        eng::EventSystem* events = services().Find<eng::EventSystem>();
        eng::GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
        return selected ? selected->Name() : "";
    }
    void Select(const std::string& path) {
        eng::GameObject* object = Find(path);
        ASSERT_NE(object, nullptr) << path;
        services().Find<eng::EventSystem>()->SetSelectedGameObject(object);
    }
    void Click(const std::string& path) {
        auto* button = Get<eng::Button>(path);
        ASSERT_NE(button, nullptr) << path;
        EXPECT_TRUE(button->Press()) << path;
        Frame();
    }
};

} // namespace main_menu_rig
