/*
 * Writes a small set of JSON and sound assets, builds a real engine on them and steps it frame by
 * frame with injected SDL events. The string builders nest: bars, images and layouts are fragments
 * that Display joins into one template, whose components refer to each other by path, so renaming
 * an object means changing its paths as well. SetUp loads no scene; a test first calls PlayLevel
 * or DisplayOnly to get a display. Input helpers feed events and run frames, and Find, Get and
 * VisiblePanels read the outcome back from the world.
 */
#pragma once
// The in-level display's test bench: a resource root of the test's own with a small display (the objects the
// display looks up by name, each panel a bare rectangle), dialog frames, a level and the game object that
// plays it, and an engine whose frames hand the test's key, mouse and finger events to the input system.

#include "engine/audio/ClipFixtureDir.h"
#include "engine/input/InputTestEvents.h"
#include "support/InputFrameStep.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiTypes.h"
#include "game/core/Game.h"
#include "game/input/InputController.h"
#include "game/lang/Lang.h"
#include "game/level/LevelController.h"
#include "game/level/PlayerSpawner.h"
#include "game/types/GameContext.h"
#include "game/types/GameTypes.h"
#include "game/ui/DialogController.h"
#include "game/ui/UIController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace hud_rig {

// A bar: a 312-wide frame (one length for 30 hit points) with its fill, named `path` from the display's root.
inline std::string Bar(const std::string& name, const std::string& path) {
    // The path must be the place where the caller nests the bar, ending in its name, because the
    // component finds its frame by it and its fill by adding "/Fill". For
    // "Canvas/Gameplay/Player/HP" the fill is "Canvas/Gameplay/Player/HP/Fill". The fill is 300
    // wide in a frame of 312, which leaves 12 for the border.
    return R"({"name": ")" + name + R"(", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "sizeDelta": [312, 36]},
        {"type": "Image"}, {"type": "ProgressBar", "bar": ")" +
           path + R"(", "progress": ")" + path + R"(/Fill"}],
      "children": [{"name": "Fill", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "sizeDelta": [300, 24]},
        {"type": "Image"}]}]})";
}

// The image names no sprite, so a picture found on it later was set by the code under test.
inline std::string Image(const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"}, {"type": "Image"}]})";
}

// One gameplay layout under "Canvas/<name>".
inline std::string Gameplay(const std::string& name, bool mobile) {
    // Paths begin below the display's root, so "UI" is left out here although lookups through Find
    // begin with it.
    const std::string p = "Canvas/" + name;
    // The phone variant differs in its component type, a third sprite list and a button image.
    // That button is "Fire", a child of the layout and not of the player panel. List order
    // matters: index 2 stands for "icon-2", "abil-2" and "button-2".
    std::string player = R"({"name": "Player", "components": [{"type": "RectTransform"},
        {"type": ")" + std::string(mobile ? "UIPlayerMobile" : "UIPlayer") +
                         R"(", "hpBar": ")" + p + R"(/Player/HP", "cooldownBar": ")" + p +
                         R"(/Player/Cooldown", "iconImage": ")" + p + R"(/Player/Icon", "abilIconImage": ")" +
                         p + R"(/Player/Ability",
         "icons": ["icon-0", "icon-1", "icon-2"], "abilIcons": ["abil-0", "abil-1", "abil-2"])" +
                         (mobile ? R"(, "abilButtonSprites": ["button-0", "button-1", "button-2"],
         "buttonImage": ")" + p + R"(/Fire")"
                                 : std::string()) +
                         R"(}], "children": [)" + Bar("HP", p + "/Player/HP") + "," +
                         Bar("Cooldown", p + "/Player/Cooldown") + "," + Image("Icon") + "," +
                         Image("Ability") + "]}";
    // The boss panel starts hidden, so it is up only after a test asks for it.
    std::string boss = R"({"name": "Boss", "active": false, "components": [{"type": "RectTransform"},
        {"type": "UIBoss", "hpBar": ")" +
                       p + R"(/Boss/HP", "iconImage": ")" + p + R"(/Boss/Icon",
         "icons": ["boss-0", "boss-1", "boss-2"]}], "children": [)" +
                       Bar("HP", p + "/Boss/HP") + "," + Image("Icon") + "]}";
    // The text sits on the same object as the component, so medalsText points back at the object
    // itself.
    std::string medals = R"({"name": "Medals", "components": [{"type": "RectTransform"}, {"type": "Text"},
        {"type": "UIMedals", "medalsText": ")" +
                         p + R"(/Medals"}]})";
    std::string title = R"({"name": "Title", "components": [{"type": "RectTransform"}, {"type": "Text"}]})";
    // Both layouts start hidden and the display decides which to bring up. The references here
    // must match the names of the children added at the end: Player, Boss, Medals and Title.
    return R"({"name": ")" + name + R"(", "active": false, "components": [{"type": "RectTransform"},
        {"type": ")" +
           std::string(mobile ? "MobileGameplayUI" : "GameplayUI") + R"(", "uIPlayer": ")" + p +
           R"(/Player", "uIBoss": ")" + p + R"(/Boss", "uIMedals": ")" + p + R"(/Medals", "missionName": ")" +
           p + R"(/Title"}], "children": [)" + player + "," + boss + "," + medals + "," + title +
           (mobile ? "," + Image("Fire") : std::string()) + "]}";
}

// The extra text goes straight into the component array after the first entry, so it has to begin
// with a comma, as in ', {"type": "PauseMenuUI"}'.
inline std::string Panel(const std::string& name, const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"})" + extra + "]}";
}

// Each path in the controller must match a child name further down, or the reference finds
// nothing. The sign layer has anchors at opposite corners and no size of its own, so it covers the
// canvas. The dialog panel is not among the children; it has its own template and appears under
// the canvas once a dialog is shown.
inline std::string Display() {
    return R"({"name": "UI", "components": [{"type": "UIController", "canvas": "Canvas",
        "gameplay": "Canvas/Gameplay", "mobilegameplay": "Canvas/Mobile Gameplay", "selectChar": "Canvas/SelectChar",
        "pauseMenu": "Canvas/Pause Menu", "levelComplete": "Canvas/Level Complete",
        "failedAttempt": "Canvas/Failed Attempt", "restartCountdown": "Canvas/Restart Countdown"}],
      "children": [{"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasUI"}], "children": [)" +
           Gameplay("Gameplay", false) + "," + Gameplay("Mobile Gameplay", true) + "," + Panel("SelectChar") +
           "," + Panel("Pause Menu", R"(, {"type": "PauseMenuUI"})") + "," +
           Panel("Level Complete", R"(, {"type": "LevelCompleteUI"})") + "," +
           Panel("Failed Attempt", R"(, {"type": "FailedAttemptUI"})") + "," +
           R"({"name": "Restart Countdown", "active": false, "components": [{"type": "RectTransform"},
               {"type": "Text"}]},)" +
           R"({"name": "Sign Container", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
               "anchorMax": [1, 1], "sizeDelta": [0, 0]}]}, {"template": "UI/Fader"}]}]})";
}

// The parts are named relative to the frame's own root, without the "Canvas/" prefix the display
// uses. The left and right frames differ only in name.
inline std::string DialogFrameTemplate(const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"},
        {"type": "DialogFrame", "image": "Portrait", "imageShadow": "Shadow", "title": "Name", "text": "Line"}],
      "children": [)" +
           Image("Shadow") + "," + Image("Portrait") + R"(,
        {"name": "Name", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
        {"name": "Line", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})";
}

// Each test gets its own resource root, context and engine, so files written and scenes loaded by
// one test do not reach the next.
class HudTest : public ::testing::Test {
public:
    // Each frame advances the game by 1/60 second, so tests turn seconds into frames with this:
    // three seconds are 180 calls.
    static constexpr int FRAMES_PER_SECOND = 60;

protected:
    void SetUp() override {
        // Only the presence of HUD_LOG counts, so even an empty value turns the echo on. TearDown
        // switches it back on for the tests that follow.
        eng::Log::SetEchoToStderr(getenv("HUD_LOG") != nullptr);
        eng::RegisterPhysicsTypes();
        eng::RegisterAnimTypes();
        eng::RegisterRenderTypes();
        eng::RegisterUiTypes();
        game::RegisterGameTypes();
        root.WriteSine("Audio/Sounds/win.wav", {.seconds = 0.2});
        root.WriteSine("Audio/Sounds/fail.wav", {.seconds = 0.2});
        // The literal needs the delimiter j because "(value)" followed by a quote would end a
        // plain raw string early. Game text replaces "(value)": 3 turns the last entry into "Again
        // in 3…". The title key is the level's name with "-title" added.
        root.WriteText("locales/English.json",
                       R"j({"character-marvik": "Marvik", "character-gorvan": "Gorvan",
                           "level-complete-name": "Level: (value)", "level-plain-title": "Plain Field",
                           "hud-restart": "Again in (value)…"})j");
        root.WriteText("UI/Display.json", Display());
        root.WriteText("UI/Dialog Controller.json",
                       R"({"name": "Dialog Controller", "components": [{"type": "RectTransform"},
                           {"type": "DialogController"}]})");
        root.WriteText("UI/Dialog Left.json", DialogFrameTemplate("Dialog Left"));
        root.WriteText("UI/Dialog Right.json", DialogFrameTemplate("Dialog Right"));
        // The display nests this template by its path, so the file has to exist before a scene
        // with the display is loaded.
        root.WriteText("UI/Fader.json", R"({"name": "Fader", "components": [{"type": "RectTransform"},
                           {"type": "Image"}, {"type": "FaderUI"}]})");
        root.WriteText("SO/Characters/Marvik.json",
                       R"({"type": "CharacterSO", "alias": "marvik", "dialogSprite": "Portraits#marvik",
                           "color": "#3A6FD8"})");
        root.WriteText("SO/Characters/Gorvan.json",
                       R"({"type": "CharacterSO", "alias": "gorvan", "dialogSprite": "Portraits#gorvan",
                           "color": "#D83A3A"})");
        // Entry i of the three lists makes one replica: the second is Gorvan saying "line-2" on
        // the right. The lists must stay equally long.
        root.WriteText("SO/Dialogs/three.json",
                       R"({"type": "DialogSO", "character": ["SO/Characters/Marvik", "SO/Characters/Gorvan",
                           "SO/Characters/Marvik"], "text": ["line-1", "line-2", "line-3"],
                           "leftSide": [true, false, true]})");
        root.WriteText("SO/Dialogs/other.json",
                       R"({"type": "DialogSO", "character": ["SO/Characters/Gorvan"], "text": ["other-1"],
                           "leftSide": [false]})");
        root.WriteText("Characters/ChangeCharMarker.json",
                       R"({"name": "ChangeCharMarker", "components": [{"type": "ChangeMarker"}]})");
        // Thirty hit points is the amount the standard bar length stands for.
        root.WriteText("SO/Players/Marvik.json", R"({"hp": 30})");
        root.WriteText("Characters/Marvik.json",
                       R"({"name": "Marvik", "components": [{"type": "PlayerController",
                           "playerSO": "SO/Players/Marvik"}]})");
        WriteLevel("level-plain", "");
        WriteLevel("level-closing", "SO/Dialogs/three");
        // This scene holds only the game object; PlayLevel loads it first and then starts the
        // level it wants from there.
        root.WriteText("Scenes/Start.json", R"({"objects": [{"name": "Game", "components": [{"type": "Game",
                           "firstLevel": "SO/Levels/level-plain"}]}]})");
        // The display comes with an object that steps the input controller, so key and touch
        // events can reach the display even when no level is loaded.
        root.WriteText("Scenes/Game.json", R"({"objects": [{"template": "UI/Display"},
                           {"name": "Input", "components": [{"type": "InputControllerStep"}]}]})");
        root.WriteText("Scenes/MainMenu.json", R"({"objects": []})");
        root.WriteText("Scenes/Empty.json", R"({"objects": []})");

        eng::EngineConfig config;
        config.assetsRoot = root.Root();
        engine = std::make_unique<eng::Engine>(config);
        game::Attach(context, engine->world());
        // The input system is not added to the engine itself. The step built on it below is what
        // the engine runs each frame.
        input = std::make_unique<eng::InputSystem>(*engine);
        eng::AudioSettings settings;
        // Silent mode needs no sound device, while the sources and volumes the tests read are
        // still kept.
        settings.mode = eng::AudioMode::Silent;
        audio = std::make_unique<eng::AudioSystem>(*engine, settings);
        engine->AddSystem(audio.get());
        step = std::make_unique<InputFrameStep>(*input);
        engine->AddSystem(step.get());
        game::Lang::Init();
    }

    void TearDown() override {
        // The systems go before their engine.
        audio.reset();
        // The step was built on the input system, so it goes before it.
        step.reset();
        input.reset();
        engine.reset();
        eng::Log::SetEchoToStderr(true);
    }

    // Writes the two halves of a level under one name: the asset with its medals, characters and
    // closing dialog, and the object tree whose controller points back at that asset. An empty
    // closingDialog means the level ends without one.
    void WriteLevel(const std::string& name, const std::string& closingDialog) {
        root.WriteText("SO/Levels/" + name + ".json",
                       R"({"type": "LevelSO", "medals": 10, "characters": ["Characters/Marvik"],
                           "dialogOnFinish": ")" +
                           closingDialog + R"("})");
        root.WriteText("Levels/" + name + ".json", R"({"name": ")" + name +
                                                       R"(", "components": [{"type": "LevelController",
                           "LevelSO": "SO/Levels/)" + name +
                                                       R"("}],
                           "children": [{"name": "Spawn", "position": [0, 0, 0]}]})");
    }

    // The game started and the level loaded, up to the character choice.
    game::UIController& PlayLevel(const std::string& name) {
        // These are expectations and not assertions because a gtest assertion needs a function
        // that returns void.
        EXPECT_TRUE(engine->scenes().LoadNow("Start"));
        Frames(1);
        game::Game* gameObject = game::Game::Instance();
        EXPECT_NE(gameObject, nullptr);
        gameObject->PlayerData().NewGame(0);
        gameObject->StartLevel(engine->resources().Load<game::LevelSO>("SO/Levels/" + name));
        // The level's scene is given three frames to load before the display is read. The returned
        // reference holds only until a restart or another level replaces that display.
        Frames(3);
        EXPECT_NE(game::UIController::instance(), nullptr);
        return *game::UIController::instance();
    }
    // The display alone in a scene of its own, with no level and no game object.
    game::UIController& DisplayOnly() {
        EXPECT_TRUE(engine->scenes().LoadNow("Game"));
        Frames(1);
        EXPECT_NE(game::UIController::instance(), nullptr);
        return *game::UIController::instance();
    }

public:
    // By path from a root object, hidden objects included.
    eng::GameObject* Find(const std::string& path) {
        // "UI/Canvas/Gameplay" splits into the root "UI" and the rest, "Canvas/Gameplay".
        std::size_t slash = path.find('/');
        eng::GameObject* top = engine->world().Find(path.substr(0, slash));
        // A path without a slash ends here. Going on would add 1 to npos, which wraps to 0, and
        // the root would be searched for a child of its own name.
        if (!top || slash == std::string::npos) return top;
        eng::Transform* t = top->transform().Find(path.substr(slash + 1));
        return t ? t->gameObject() : nullptr;
    }
    // Null stands for a missing object and for a missing component alike.
    template <class T> T* Get(const std::string& path) {
        eng::GameObject* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }

    // The canvas's children that are up, leaving out the two layers the display never hides.
    std::vector<std::string> VisiblePanels() {
        // Names come in the order of the canvas's children. Comparing with a one-element list
        // therefore proves both that the panel is up and that no other is. Without a canvas the
        // list is empty, as it is when all panels are hidden.
        std::vector<std::string> out;
        eng::GameObject* canvas = Find("UI/Canvas");
        if (!canvas) return out;
        for (eng::Transform* child : canvas->transform().Children()) {
            const std::string& name = child->gameObject()->Name();
            if (name == "Fader" || name == "Sign Container") continue;
            // Only the panel's own flag is read, not the state of its parents.
            if (child->gameObject()->ActiveSelf()) out.push_back(name);
        }
        return out;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine->RunFrame();
    }
    // Hands over the event without running a frame, so a caller can hold a key down for as long as
    // it likes.
    void Key(SDL_Keycode key, bool down) { input->HandleEvent(input_test::KeyEvent(key, down)); }
    // Down for a frame, up for the next; the release lands in the second frame.
    void Tap(SDL_Keycode key) {
        Key(key, true);
        Frames(1);
        Key(key, false);
        Frames(1);
    }
    // Press and release go to separate frames, so the press is seen as held before it ends.
    void Click() {
        input->HandleEvent(input_test::MouseButtonEvent(SDL_BUTTON_LEFT, true, 10, 10));
        Frames(1);
        input->HandleEvent(input_test::MouseButtonEvent(SDL_BUTTON_LEFT, false, 10, 10));
        Frames(1);
    }
    void Touch() {
        // SDL gives finger positions as fractions of the window, so 0.5 and 0.5 is its centre.
        // Both events use the same finger id, which makes the second the release of the first.
        input->HandleEvent(input_test::FingerEvent(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
        Frames(1);
        input->HandleEvent(input_test::FingerEvent(SDL_FINGERUP, 1, 0.5f, 0.5f));
        Frames(1);
    }

    // Declared first and so destroyed last, which keeps the files in place as long as the other
    // members exist.
    audiotest::ClipFixtureDir root;
    std::unique_ptr<eng::InputSystem> input;
    std::unique_ptr<eng::AudioSystem> audio;
    game::GameContext context; // fresh per test; outlives the engine
    // The reference belongs to the current engine, so it is valid only between SetUp and TearDown.
    eng::Services& services() { return engine->services(); }
    std::unique_ptr<eng::Engine> engine;

private:
    std::unique_ptr<InputFrameStep> step;
};

} // namespace hud_rig
