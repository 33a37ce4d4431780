// The settings' controls screen in the shipped menu: a row waits for the next key and rebinds its control
// (Escape and Enter too, which the menus leave alone meanwhile), clashes are shown, the wait gives up, and
// "back to defaults" restores the shipped keys; a menu row's sideways steps follow the rebound keys.
#include "MenuFixture.h"

#include "game/input/InputController.h"
#include "game/ui/ControlsUI.h"

#include <nlohmann/json.hpp>

namespace {

using game::ControlsUI;
using game::InputController;
using main_menu_rig::MainMenuTest;

// Works the settings' controls screen as a player would, with keys, clicks and a virtual pad in
// the shipped menu. OpenControls must come first in a test that uses the screen pointer, since it
// walks there from the main menu and sets it. A rebinding is then checked from several sides: the
// text in the row, the value in the store, and whether the key really makes the hero's control
// fire.
class ControlsScreenTest : public MainMenuTest {
protected:
    void OpenControls() {
        // A fatal failure inside OpenMenu would only leave OpenMenu. The wrapper makes it end this
        // helper too, and the tests wrap this helper in the same way.
        ASSERT_NO_FATAL_FAILURE(OpenMenu());
        Click("Main/Settings");
        ASSERT_EQ(VisibleScreen(), "Settings");
        Click("Settings/Controls");
        ASSERT_EQ(VisibleScreen(), "Controls");
        screen = Get<ControlsUI>("Controls");
        ASSERT_NE(screen, nullptr);
    }
    // Tests a binding by its effect: the press is read one frame after the key goes down. The key
    // is released and a frame passes before returning, so the next call starts with the key up.
    bool Jumps(SDL_Keycode key) {
        Key(key, true);
        Frame();
        const bool jumped = InputController::GetButtonDown("jump");
        Key(key, false);
        Frame();
        return jumped;
    }
    // The fallback "(none)" tells a control with nothing stored, which uses its shipped keys, from
    // one that was rebound.
    std::string StoredKeys(const char* control) {
        return engine->store().GetString(InputController::StoreKeyOf("pc", control), "(none)");
    }

    // Set by OpenControls and null until then. The menu's object owns it, not the fixture.
    ControlsUI* screen = nullptr;
};

TEST_F(ControlsScreenTest, ARowTakesTheNextKeyEvenEscapeAndTheMenuGetsItsKeysBack) {
    ASSERT_NO_FATAL_FAILURE(OpenControls());
    EXPECT_EQ(Selected(), "RowJump");
    Tap(SDLK_RETURN);
    EXPECT_EQ(screen->Listening(), "jump") << "the Enter that chose the row is not the new key";
    EXPECT_EQ(TextOf("Controls/RowJump/Keys"), "…");

    Tap(SDLK_ESCAPE);
    EXPECT_EQ(screen->Listening(), "");
    EXPECT_EQ(VisibleScreen(), "Controls") << "Escape was the new key, not a way back";
    EXPECT_EQ(StoredKeys("jump"), R"(["Escape"])");
    EXPECT_EQ(TextOf("Controls/RowJump/Keys"), "Esc");
    // Escape is already the pause key, so giving it to jump makes the two clash. Both rows turn
    // red, while the attack row, which shares nothing, keeps its colour.
    EXPECT_EQ(InputController::ConflictsOf("pc", "jump"), std::vector<std::string>{"pause"});
    const eng::Color red = Get<game::ControlRowUI>("Controls/RowJump")->conflictColor;
    EXPECT_EQ(Get<eng::Text>("Controls/RowJump/Keys")->color, red);
    EXPECT_EQ(Get<eng::Text>("Controls/RowPause/Keys")->color, red);
    EXPECT_NE(Get<eng::Text>("Controls/RowAttack/Keys")->color, red);
    EXPECT_NE(TextOf("Controls/Status"), TextOf("Controls/RowJump/Keys")) << "the clash is named below";

    Tap(SDLK_ESCAPE);
    EXPECT_EQ(VisibleScreen(), "Settings") << "once the key is taken, Escape goes back again";
}

TEST_F(ControlsScreenTest, TheWaitGivesUpWithoutAPressAndMovingAwayEndsIt) {
    ASSERT_NO_FATAL_FAILURE(OpenControls());
    Tap(SDLK_RETURN);
    ASSERT_EQ(screen->Listening(), "jump");
    // Waits out the whole listening time at 60 frames a second, with five frames to spare. A time
    // of 5 seconds, for example, would make 305 frames.
    Frames(int(ControlsUI::LISTEN_SECONDS * 60) + 5);
    EXPECT_EQ(screen->Listening(), "");
    EXPECT_TRUE(Jumps(SDLK_SPACE)) << "nothing was rebound";
    Tap(SDLK_DOWN);
    EXPECT_EQ(Selected(), "RowAttack") << "the menu moves again";

    Tap(SDLK_RETURN);
    ASSERT_EQ(screen->Listening(), "attack");
    // Leaves the screen while attack still waits for its key. The wait must end with it: the input
    // goes back to the player and nothing is stored.
    Click("Controls/Back");
    EXPECT_EQ(VisibleScreen(), "Settings");
    EXPECT_EQ(InputController::State().listener, InputController::LISTENER_PLAYER);
    EXPECT_EQ(StoredKeys("attack"), "(none)");
}

TEST_F(ControlsScreenTest, BackToDefaultsRestoresTheShippedKeys) {
    ASSERT_NO_FATAL_FAILURE(OpenControls());
    Tap(SDLK_RETURN);
    Tap(SDLK_k);
    EXPECT_TRUE(Jumps(SDLK_k));
    // The new key replaces the whole shipped set instead of joining it, so Space stops working
    // until the reset.
    EXPECT_FALSE(Jumps(SDLK_SPACE));
    Click("Controls/Reset");
    EXPECT_FALSE(Jumps(SDLK_k));
    EXPECT_TRUE(Jumps(SDLK_SPACE));
    // The reset leaves no stored entry behind, so the shipped keys apply again by default.
    EXPECT_EQ(StoredKeys("jump"), "(none)");
    EXPECT_EQ(TextOf("Controls/RowJump/Keys"), "↑ / Space / W / Z");
    EXPECT_EQ(TextOf("Controls/RowJump/Pad"), "A") << "no pad plugged in: the Xbox buttons";
}

TEST_F(ControlsScreenTest, APadButtonRebindsThatKindOfPadAndDirectionsWaitForAKey) {
    input_rig::NamedPad pad("Test Pad");
    ASSERT_TRUE(pad.Attached()) << SDL_GetError();
    ASSERT_NO_FATAL_FAILURE(OpenControls());
    // Two frames down and two frames up let both changes of the button be noticed and keep one
    // press apart from the next.
    const auto press = [&](SDL_GameControllerButton button) {
        pad.SetButton(button, true);
        Frames(2);
        pad.SetButton(button, false);
        Frames(2);
    };
    press(SDL_CONTROLLER_BUTTON_A); // chooses the selected row, Jump
    ASSERT_EQ(screen->Listening(), "jump");
    press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_EQ(screen->Listening(), "");
    // Pad buttons are stored under the kind of pad, apart from the "pc" keys, so rebinding one
    // leaves the other alone.
    EXPECT_EQ(engine->store().GetString(InputController::StoreKeyOf("xbox", "jump")), "joystick button 5");
    EXPECT_EQ(TextOf("Controls/RowJump/Pad"), "RB");
    EXPECT_EQ(TextOf("Controls/RowJump/Keys"), "↑ / Space / W / Z") << "the keyboard keeps its keys";

    Select("Controls/RowLeft");
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(screen->Listening(), "left");
    // The refused button does not end the wait either: the row goes on listening, and the J below
    // is still taken.
    press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(screen->Listening(), "left") << "the D-pad and the stick steer; a button is no direction";
    Tap(SDLK_j);
    EXPECT_EQ(TextOf("Controls/RowLeft/Keys"), "J");
}

TEST_F(ControlsScreenTest, ARowsSidewaysStepsFollowTheReboundKeys) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    InputController::BindKey("right", SDLK_l);
    game::AudioController::State().musicVolume = 0.5f;
    Click("Main/Settings");
    ASSERT_EQ(Selected(), "Music");
    Key(SDLK_l, true);
    // Ten frames of holding must count as one step: 0.5 goes to 0.6, not further.
    Frames(10);
    Key(SDLK_l, false);
    Frame();
    EXPECT_FLOAT_EQ(game::AudioController::State().musicVolume, 0.6f) << "one step for one hold";
}

} // namespace
