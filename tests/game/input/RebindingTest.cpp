// The player's own controls: the keyboard mapping read from the logical key table, rebound keys and pad
// buttons kept in the settings store across runs, conflicts between controls read at once, and the reset.
#include "InputRig.h"

#include "engine/core/Log.h"
#include "game/input/InputController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using game::InputController;
using input_rig::NamedPad;
using Strings = std::vector<std::string>;

// Fixture that turns one press into the list of logical controls it sets off, so a test can state
// a mapping as key in, names out. The lists follow the order of LOGICAL_CONTROLS, and expected
// values must be written in that order: Up gives jump before up. Changes to the table or the store
// are then carried into a new run by Restart().
class RebindingTest : public input_rig::InputRigTest {
protected:
    // The logical buttons a tap of the key gives in the frame it goes down.
    Strings TapKey(SDL_Keycode key) {
        // The controls have to be read between the two frames: a button counts as down only in the
        // frame of its press. The release gets a frame of its own so that the same key can be
        // tapped again.
        Key(key, true);
        Frame();
        Strings down;
        for (const char* control : game::LOGICAL_CONTROLS)
            if (InputController::GetButtonDown(control)) down.emplace_back(control);
        Key(key, false);
        Frame();
        return down;
    }
    Strings TapPad(NamedPad& pad, SDL_GameControllerButton button) {
        pad.SetButton(button, true);
        Frame();
        Strings down;
        // Only the first ACTION_CONTROLS names are asked about, so a direction or any other later
        // control set off by the pad does not appear in this list.
        for (std::size_t i = 0; i < game::ACTION_CONTROLS; ++i)
            if (InputController::GetButtonDown(game::LOGICAL_CONTROLS[i]))
                down.emplace_back(game::LOGICAL_CONTROLS[i]);
        pad.SetButton(button, false);
        Frame();
        return down;
    }
    void WriteKeyTable(const std::string& text) {
        // The stream is a temporary, so the file is closed and complete when this statement ends.
        // It is the test's own copy in the temporary directory; the tests restart the game
        // afterwards to have it read.
        std::ofstream(root.Path() / "Input" / "LogicalKeys.json", std::ios::trunc) << text;
    }
};

TEST_F(RebindingTest, ReboundControlsSurviveARestartUntilReset) {
    AddGame();
    Frame();
    InputController::BindKey("jump", SDLK_j);
    InputController::BindPadButton("xbox", "attack", "joystick button 5"); // the right shoulder
    EXPECT_EQ(TapKey(SDLK_j), Strings{"jump"}) << "from the next frame, in this run";

    // Restart() flushes the store, then builds a new engine and run state on the same directories,
    // so what the bindings below show can only have come from disk.
    Restart();
    {
        NamedPad pad("Test Pad"); // plugged in after the start, as the new run's input sees pads
        ASSERT_TRUE(pad.Attached()) << SDL_GetError();
        AddGame();
        Frame();
        EXPECT_EQ(TapKey(SDLK_j), Strings{"jump"});
        // In the shipped mapping Up sets off both jump and up. With jump moved to J, up is all
        // that is left.
        EXPECT_EQ(TapKey(SDLK_UP), Strings{"up"}) << "Up only steps menus now";
        EXPECT_EQ(TapKey(SDLK_SPACE), Strings{}) << "the rebinding replaces every key of the control";
        EXPECT_EQ(TapKey(SDLK_LCTRL), Strings{"attack"}) << "other controls keep their keys";
        EXPECT_EQ(TapPad(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER), Strings{"attack"});
        // X is the shipped button for attack, as the end of this test shows, so the new button has
        // replaced it and not joined it.
        EXPECT_EQ(TapPad(pad, SDL_CONTROLLER_BUTTON_X), Strings{});
        EXPECT_TRUE(engine->store().HasKey(InputController::StoreKeyOf("pc", "jump")));
        EXPECT_FALSE(engine->store().HasKey(InputController::StoreKeyOf("pc", "attack")))
            << "only what differs from the shipped mapping is stored";

        // The reset works within the run: J is free again and Space jumps on the next frames. The
        // second restart below then shows that it reached the store too.
        InputController::ResetBindings();
        EXPECT_EQ(TapKey(SDLK_j), Strings{});
        EXPECT_EQ(TapKey(SDLK_SPACE), Strings{"jump"});
    }
    Restart();
    NamedPad pad("Test Pad");
    ASSERT_TRUE(pad.Attached()) << SDL_GetError();
    AddGame();
    Frame();
    EXPECT_EQ(TapKey(SDLK_UP), (Strings{"jump", "up"}));
    EXPECT_EQ(TapPad(pad, SDL_CONTROLLER_BUTTON_X), Strings{"attack"});
    // Searching backwards from position 0 can match only at the very start, so the result is 0
    // exactly when the key begins with the prefix.
    for (const std::string& key : engine->store().Keys())
        EXPECT_NE(key.rfind("controls.", 0), 0u) << key << " outlived the reset";
}

TEST_F(RebindingTest, ARebindingBackToTheDefaultForgetsTheStoredEntry) {
    AddGame();
    Frame();
    InputController::BindKey("extra", SDLK_k);
    EXPECT_TRUE(engine->store().HasKey(InputController::StoreKeyOf("pc", "extra")));
    // Delete is the shipped key for extra, so this binding equals the default and its entry is
    // removed instead of being rewritten.
    InputController::BindKey("extra", SDLK_DELETE);
    EXPECT_FALSE(engine->store().HasKey(InputController::StoreKeyOf("pc", "extra")));
    // Three bindings that must be turned down: a control that does not exist, a pad binding for
    // the keyboard type, and a direction, which has no pad button. The whole store is then
    // expected to be empty, not just free of these entries.
    InputController::BindKey("fly", SDLK_k);
    InputController::BindPadButton("pc", "jump", "joystick button 4");
    InputController::BindPadButton("xbox", "left", "joystick button 4");
    EXPECT_EQ(engine->store().Keys().size(), 0u) << "no such control, or no pad button for it: nothing kept";
}

TEST_F(RebindingTest, ConflictsAreControlsReadTogetherThatShareAControl) {
    struct Case {
        const char* what;
        std::function<void()> bind;
        const char* type;
        const char* control;
        Strings conflicts;
    };
    // Sharing a key is a conflict only between controls that are read at once. Up belongs to jump
    // and to up, and those two do not clash, but attack on Up clashes with jump. The report works
    // from both sides: attack names jump, and jump names attack. Pad types are kept apart, so a
    // change for ps leaves xbox as it was.
    const Case cases[] = {
        {"shipped: Up jumps and steps menus", [] {}, "pc", "jump", {}},
        {"shipped: Escape goes back and pauses", [] {}, "pc", "back", {}},
        {"shipped: A submits and jumps", [] {}, "xbox", "submit", {}},
        {"attack on Up", [] { InputController::BindKey("attack", SDLK_UP); }, "pc", "attack", {"jump"}},
        {"attack on Up, seen from jump",
         [] { InputController::BindKey("attack", SDLK_UP); },
         "pc",
         "jump",
         {"attack"}},
        {"attack on Up, seen from up", [] { InputController::BindKey("attack", SDLK_UP); }, "pc", "up", {}},
        {"extra on Enter", [] { InputController::BindKey("extra", SDLK_RETURN); }, "pc", "extra", {"submit"}},
        {"left on D", [] { InputController::BindKey("left", SDLK_d); }, "pc", "left", {"right"}},
        {"pause on Cross",
         [] { InputController::BindPadButton("ps", "pause", "joystick button 1"); },
         "ps",
         "pause",
         {"jump"}},
        {"pause on Cross, the Xbox pad untouched",
         [] { InputController::BindPadButton("ps", "pause", "joystick button 1"); },
         "xbox",
         "pause",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The new run state must come first, so that the reset and the binding act on it and not
        // on the last case's.
        NewRun();
        InputController::ResetBindings(); // the store outlives the run
        c.bind();
        EXPECT_EQ(InputController::ConflictsOf(c.type, c.control), c.conflicts);
    }
    // With the last case's binding gone, the shipped mapping itself must be free of conflicts for
    // every control on all three types.
    InputController::ResetBindings();
    for (const char* type : {"pc", "xbox", "ps"})
        for (const char* control : game::LOGICAL_CONTROLS)
            EXPECT_EQ(InputController::ConflictsOf(type, control), Strings{}) << type << " " << control;
}

TEST_F(RebindingTest, TheKeyTableIsTheKeyboardMappingAndABrokenOneFallsBack) {
    {
        // Attack is left out on purpose, and jump has a list of two keys where the others have a
        // single name; both forms are accepted.
        WriteKeyTable(R"({"submit": "Return", "back": "Escape", "extra": "Delete", "pause": "Escape",
                          "jump": ["K", "L"], "up": "Up", "down": "Down", "left": "Left", "right": "Right"})");
        Restart();
        // The capture is opened after the restart and still catches the message, so the table is
        // read no earlier than AddGame(). Opening it after the first frame would miss the error.
        eng::LogCapture log;
        AddGame();
        Frame();
        EXPECT_EQ(TapKey(SDLK_k), Strings{"jump"});
        EXPECT_EQ(TapKey(SDLK_l), Strings{"jump"});
        EXPECT_EQ(TapKey(SDLK_SPACE), Strings{}) << "no key is fixed in the code";
        EXPECT_EQ(TapKey(SDLK_LCTRL), Strings{"attack"}) << "the missing control falls back";
        EXPECT_TRUE(
            log.Contains(eng::LogLevel::Error, "LogicalKeys.json: no key for \"attack\"; using Left Ctrl"));
    }
    {
        // With no file at all, every control falls back, not just one, and the built-in keys still
        // let Up both jump and step menus.
        std::filesystem::remove(root.Path() / "Input" / "LogicalKeys.json");
        Restart();
        eng::LogCapture log;
        AddGame();
        Frame();
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "LogicalKeys.json: logical key table missing"));
        EXPECT_EQ(TapKey(SDLK_UP), (Strings{"jump", "up"})) << "the menus and the level still work";
        EXPECT_EQ(TapKey(SDLK_RETURN), Strings{"submit"});
    }
}

TEST_F(RebindingTest, AStoredEntryThatNamesNoKeyLeavesTheDefault) {
    // Three kinds of bad entry: a list with an unknown name and a number, text that is not a list,
    // and a list with one good name among the bad. The first two leave the default in place, while
    // the third keeps B.
    engine->store().SetString(InputController::StoreKeyOf("pc", "jump"), R"(["Nokey", 3])");
    engine->store().SetString(InputController::StoreKeyOf("pc", "attack"), "not a list");
    engine->store().SetString(InputController::StoreKeyOf("pc", "back"), R"(["Nokey", "B"])");
    // The entries are written while the old run is still going; the restart saves them and has the
    // new run read them.
    Restart();
    eng::LogCapture log;
    AddGame();
    Frame();
    EXPECT_EQ(TapKey(SDLK_SPACE), Strings{"jump"});
    EXPECT_EQ(TapKey(SDLK_LCTRL), Strings{"attack"});
    EXPECT_EQ(TapKey(SDLK_b), Strings{"back"}) << "the names that are keys are kept";
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "controls.pc.jump names no key"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "controls.pc.attack names no key"));
}

TEST_F(RebindingTest, TheKeysAndPadButtonsPressedThisFrameAreReported) {
    // The maker's ids make SDL take this for a PlayStation pad, which decides the numbering:
    // Circle is reported as button 2, and Cross is button 1 in the conflict table above.
    NamedPad pad("Test Pad", input_rig::SONY_VENDOR, input_rig::DUALSHOCK4_PRODUCT);
    ASSERT_TRUE(pad.Attached()) << SDL_GetError();
    AddGame();
    Frame();
    Key(SDLK_g, true);
    pad.SetButton(SDL_CONTROLLER_BUTTON_B, true); // Circle
    Frame();
    EXPECT_EQ(InputController::KeysWentDown(), std::vector<SDL_Keycode>{SDLK_g});
    EXPECT_EQ(InputController::PadButtonWentDown(), (std::pair{1, 2})) << "pad 1, Circle is button 2";
    // Nothing is released before this second frame, so both are still held, and empty results show
    // that the reports cover new presses alone.
    Frame();
    EXPECT_TRUE(InputController::KeysWentDown().empty()) << "held is not pressed";
    EXPECT_FALSE(InputController::PadButtonWentDown());
}

} // namespace
