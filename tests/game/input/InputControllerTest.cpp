// The input facade over real engine input: keys as SDL events, pads as SDL virtual pads, frames run by the
// engine with the facade's step on the Game object.
#include "InputRig.h"

#include "engine/core/Log.h"
#include "engine/input/NamedAxes.h"
#include "game/input/InputController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using game::InputController;
using input_rig::DUALSHOCK4_PRODUCT;
using input_rig::FULL;
using input_rig::NamedPad;
using input_rig::SONY_VENDOR;

// The order matters: ButtonsDown and ButtonsUp report names in this order and the tests compare
// whole lists, so an expected list must follow it too, such as "submit" before "jump" and "jump"
// before "up".
const std::vector<std::string> LOGICAL_BUTTONS = {"submit", "back", "extra", "pause", "jump",
                                                  "attack", "up",   "down",  "left",  "right"};

// The logical buttons that went down (or up) this frame, in the order above.
std::vector<std::string> ButtonsDown() {
    std::vector<std::string> down;
    for (const std::string& button : LOGICAL_BUTTONS)
        if (InputController::GetButtonDown(button)) down.push_back(button);
    return down;
}
// Uses the same order as ButtonsDown, so one expected list serves for both a press and its
// release.
std::vector<std::string> ButtonsUp() {
    std::vector<std::string> up;
    for (const std::string& button : LOGICAL_BUTTONS)
        if (InputController::GetButtonUp(button)) up.push_back(button);
    return up;
}

using Strings = std::vector<std::string>;

// Adds a frame counter to the rig, mainly to show that an edge does not come again while a control
// is held or after it is released.
class InputControllerTest : public input_rig::InputRigTest {
protected:
    // Counts the frames in which a test holds true while `frames` frames run.
    int CountFrames(int frames, const std::function<bool()>& test) {
        int count = 0;
        for (int i = 0; i < frames; ++i) {
            // The frame runs before the test is asked, so an edge the caller has already checked
            // in the current frame is not counted again.
            Frame();
            count += test() ? 1 : 0;
        }
        return count;
    }
};

// Init alone is enough here; no Game object or frame is needed. The keyboard takes the first place
// in the list of devices, so pads count from 1.
TEST_F(InputControllerTest, WithoutAPadOnlyTheKeyboardIsKnown) {
    InputController::Init();
    EXPECT_EQ(InputController::State().joysticks, Strings{"pc"});
    ASSERT_TRUE(InputController::State().currentSet);
    EXPECT_EQ(InputController::State().currentSet->inputType, "pc");
    EXPECT_EQ(InputController::State().listener, "player");
    EXPECT_EQ(InputController::State().joystickCodes.size(), 60u);
    const std::vector<game::JoystickCode>& codes = InputController::State().joystickCodes;
    const std::pair<std::string, int> expected[] = {
        {"joystick 1 button 0", 1}, {"joystick 2 button 0", 2}, {"joystick button 14", 1}};
    // Places 0 and 15 are button 0 of pads 1 and 2, so a pad's codes take 15 places. Place 59 is
    // the last of the 60 and belongs to the names without a pad number, where button 14 counts for
    // pad 1.
    const std::size_t places[] = {0, 15, 59};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(codes[places[i]].name, expected[i].first);
        EXPECT_EQ(codes[places[i]].pad, expected[i].second);
        EXPECT_TRUE(codes[places[i]].query) << "read when the codes are built";
    }
}

// A pad is PlayStation-style if its exact name is a known one or if SDL recognises its ids as
// such; otherwise it counts as Xbox-style. The two "Arcade Pad" rows differ only in their ids, and
// the lower-case row differs from the first only in its letters.
TEST_F(InputControllerTest, PadTypeComesFromItsNameOrFromSdlsKindOfPad) {
    struct Case {
        const char* name;
        Uint16 vendor;
        Uint16 product;
        const char* type;
    };
    const Case cases[] = {
        {"Wireless Controller", 0, 0, "ps"},
        {"SPEEDLINK USB GAMEPAD", 0, 0, "ps"},
        {"Arcade Pad", SONY_VENDOR, DUALSHOCK4_PRODUCT, "ps"}, // SDL knows it for a PlayStation pad
        {"Arcade Pad", 0, 0, "xbox"},
        {"wireless controller", 0, 0, "xbox"}, // the names are matched exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts afresh for each row, because an unplugged pad keeps its slot and would otherwise
        // add to the next row's list.
        NewRun();
        eng::LogCapture log;
        {
            // The pad lives in its own block so that its destructor unplugs it before the second
            // half of the case.
            NamedPad pad(c.name, c.vendor, c.product);
            ASSERT_TRUE(pad.Attached()) << SDL_GetError();
            // The engine has to run a frame to notice the new pad before Init can list it.
            Frame();
            InputController::Init();
            EXPECT_EQ(InputController::State().joysticks, (Strings{"pc", c.type}));
            ASSERT_TRUE(InputController::State().currentSet);
            EXPECT_EQ(InputController::State().currentSet->inputType, c.type)
                << "the first pad's set is the one in use";
            EXPECT_TRUE(log.Contains(eng::LogLevel::Info,
                                     std::string("Gamepad detected: ") + c.name + " (type " + c.type + ")"));
        }
        Frame();
        // An unplugged pad leaves its slot with an empty name, which reads as an Xbox-style pad.
        InputController::DetectInputDevice();
        // The list keeps two entries although no pad is attached. On the "ps" rows the type
        // changes to "xbox", which shows that it was worked out again from the now empty name.
        EXPECT_EQ(InputController::State().joysticks, (Strings{"pc", "xbox"}));
    }
}

// Each button goes through press, hold and release. Comparing the full list of logical buttons
// also catches a button that triggers something it should not.
TEST_F(InputControllerTest, PadButtonsReadAsTheMappingTableSays) {
    struct Case {
        Uint16 vendor; // a Sony id makes a PlayStation-style pad
        SDL_GameControllerButton button;
        Strings logical;
    };
    const Case cases[] = {
        {0, SDL_CONTROLLER_BUTTON_A, {"submit", "jump"}}, // one button, two logical buttons
        {0, SDL_CONTROLLER_BUTTON_B, {"back"}},
        {0, SDL_CONTROLLER_BUTTON_Y, {"extra"}},
        {0, SDL_CONTROLLER_BUTTON_X, {"attack"}},
        {0, SDL_CONTROLLER_BUTTON_START, {"pause"}},
        {SONY_VENDOR, SDL_CONTROLLER_BUTTON_A, {"submit", "jump"}}, // Cross
        {SONY_VENDOR, SDL_CONTROLLER_BUTTON_B, {"back"}},           // Circle
        {SONY_VENDOR, SDL_CONTROLLER_BUTTON_Y, {"extra"}},          // Triangle
        {SONY_VENDOR, SDL_CONTROLLER_BUTTON_X, {"attack"}},         // Square
        {SONY_VENDOR, SDL_CONTROLLER_BUTTON_START, {"pause"}},      // Options
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.vendor ? "ps" : "xbox") << " button " << int(c.button));
        NewRun();
        // Without a vendor both ids are 0 and the pad falls back to Xbox-style; the name "Test
        // Pad" decides nothing.
        NamedPad pad("Test Pad", c.vendor, c.vendor ? DUALSHOCK4_PRODUCT : 0);
        ASSERT_TRUE(pad.Attached()) << SDL_GetError();
        AddGame();
        Frame();
        pad.SetButton(c.button, true);
        Frame();
        // This is the pad's first press in the run, and it must already read in that same frame
        // rather than being spent on choosing the device.
        EXPECT_EQ(ButtonsDown(), c.logical);
        Frame();
        EXPECT_EQ(ButtonsDown(), Strings{}) << "a held button goes down once";
        pad.SetButton(c.button, false);
        Frame();
        EXPECT_EQ(ButtonsUp(), c.logical);
        // The Game object goes while the pad is still attached, as the pad lives until the end of
        // the loop body.
        engine->world().Destroy(engine->world().Find("Game"));
        Frame();
    }
}

// Rebinds through the live set in the facade's state, with no new Init or detection in between.
TEST_F(InputControllerTest, AReboundPadButtonReadsFromTheNextFrame) {
    NamedPad pad("Test Pad");
    ASSERT_TRUE(pad.Attached()) << SDL_GetError();
    AddGame();
    Frame();
    // A reference, not a copy, so that SetPadButton changes the set the facade reads. Place 1 is
    // the Xbox-style set, checked on the next line because the test depends on it.
    game::InputSet& xbox = InputController::State().sets[1];
    ASSERT_EQ(xbox.inputType, "xbox");
    // Returns what went down on the press, then releases the button and runs a frame so that the
    // next call starts from rest.
    const auto press = [&](SDL_GameControllerButton button) {
        pad.SetButton(button, true);
        Frame();
        Strings down = ButtonsDown();
        pad.SetButton(button, false);
        Frame();
        return down;
    };

    // Button 1 is B on this pad, which already means "back". Both actions then read from it, as a
    // button may serve several.
    xbox.SetPadButton("jump", "joystick button 1");
    EXPECT_EQ(press(SDL_CONTROLLER_BUTTON_B), (Strings{"back", "jump"}));
    EXPECT_EQ(press(SDL_CONTROLLER_BUTTON_A), Strings{"submit"}) << "the old button no longer jumps";

    // The unknown name is stored as given and replaces the earlier binding, so B loses "jump"
    // again and nothing else gains it.
    xbox.SetPadButton("jump", "no such button");
    EXPECT_EQ(xbox.jump, "no such button");
    EXPECT_EQ(press(SDL_CONTROLLER_BUTTON_B), Strings{"back"}) << "an unknown name reads as never pressed";
    xbox.SetPadButton("sideways", "joystick button 2");
    EXPECT_EQ(press(SDL_CONTROLLER_BUTTON_X), Strings{"attack"}) << "no such action: nothing rebound";
}

// One long sequence in which each step relies on what is still held from the steps before: the
// D-pad stays right until the stick is let go, and A is never released.
TEST_F(InputControllerTest, TheDeviceInUseFollowsTheLastControlPressed) {
    NamedPad pad("Test Pad");
    ASSERT_TRUE(pad.Attached()) << SDL_GetError();
    AddGame();
    Frame();
    // The pad is attached but unused, so its number is still 0.
    EXPECT_EQ(InputController::State().currentJoyIndex, 0);

    // The D-pad counts as axes: it neither switches to the keyboard nor (with no press yet) to the pad.
    pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    Frame();
    EXPECT_EQ(InputController::State().currentJoyIndex, 0);
    EXPECT_FLOAT_EQ(InputController::GetAxis("Horizontal"), 0.0f) << "no pad in use: the plain engine axis";

    pad.SetButton(SDL_CONTROLLER_BUTTON_A, true);
    Frame();
    EXPECT_EQ(InputController::State().currentJoyIndex, 1);
    EXPECT_EQ(InputController::State().currentSet->inputType, "xbox");
    // The D-pad has been held since before the switch; its value counts only now that the pad is
    // in use.
    EXPECT_FLOAT_EQ(InputController::GetAxis("Horizontal"), 1.0f) << "the pad in use adds its D-pad";
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, FULL);
    Frame();
    // The sum is not clamped: 1 from the stick and 1 from the D-pad give 2, so a reader of this
    // axis can get more than 1.
    EXPECT_FLOAT_EQ(InputController::GetAxis("Joystick Horizontal"), 2.0f) << "stick and D-pad add up";
    EXPECT_FLOAT_EQ(InputController::GetAxis("Vertical"), 0.0f);

    // While a stick is pushed a key press keeps the pad in use; once it rests, the keyboard takes over.
    Tap(SDLK_RETURN);
    EXPECT_EQ(InputController::State().currentSet->inputType, "xbox");
    // Stick and D-pad both count as axes, so both have to rest before a key can take over. A is
    // still down at this point, so a held button does not keep the pad in use.
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    Frame();
    Tap(SDLK_RETURN);
    EXPECT_EQ(InputController::State().currentSet->inputType, "pc");
    // The pad number alone therefore does not tell which device is in use; the current set does.
    EXPECT_EQ(InputController::State().currentJoyIndex, 1) << "the keyboard keeps the pad's number";
}

// Two pads of different types are attached, so both the number and the set show which one was
// pressed. The press comes from the second, which rules out an answer that simply takes the first
// pad.
TEST_F(InputControllerTest, APressOnTheSecondPadIsToldApart) {
    NamedPad first("First Pad");
    NamedPad second("Second Pad", SONY_VENDOR, DUALSHOCK4_PRODUCT);
    ASSERT_TRUE(first.Attached() && second.Attached()) << SDL_GetError();
    AddGame();
    Frame();
    ASSERT_EQ(InputController::State().joysticks, (Strings{"pc", "xbox", "ps"}));
    second.SetButton(SDL_CONTROLLER_BUTTON_B, true);
    Frame();
    EXPECT_EQ(InputController::State().currentJoyIndex, 2);
    EXPECT_EQ(InputController::State().lastUsedJoyIndex, 2);
    EXPECT_EQ(InputController::State().currentSet->inputType, "ps");
    // The list has three entries, with numbers 0 to 2, so 5 is out of range and is ignored rather
    // than clamped.
    InputController::SetJoyIndex(5);
    EXPECT_EQ(InputController::State().currentJoyIndex, 2) << "a number beyond the pads changes nothing";
}

// The D-pad reads as axes, so its press and release have to be found from a change of value
// between frames. The Sony rows take one direction from each axis.
TEST_F(InputControllerTest, HoldingTheDpadGivesOneEdgeEachWay) {
    struct Case {
        Uint16 vendor;
        SDL_GameControllerButton direction;
        const char* logical;
    };
    const Case cases[] = {
        {0, SDL_CONTROLLER_BUTTON_DPAD_UP, "up"},
        {0, SDL_CONTROLLER_BUTTON_DPAD_DOWN, "down"},
        {0, SDL_CONTROLLER_BUTTON_DPAD_LEFT, "left"},
        {0, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "right"},
        {SONY_VENDOR, SDL_CONTROLLER_BUTTON_DPAD_UP, "up"},
        {SONY_VENDOR, SDL_CONTROLLER_BUTTON_DPAD_LEFT, "left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.vendor ? "ps " : "xbox ") << c.logical);
        NewRun();
        NamedPad pad("Test Pad", c.vendor, c.vendor ? DUALSHOCK4_PRODUCT : 0);
        ASSERT_TRUE(pad.Attached()) << SDL_GetError();
        AddGame();
        Frame();
        pad.SetButton(c.direction, true);
        Frame();
        // The list holds the direction alone: D-pad up does not jump, unlike the Up arrow on the
        // keyboard.
        EXPECT_EQ(ButtonsDown(), Strings{c.logical});
        EXPECT_EQ(CountFrames(20, [&] { return InputController::GetButtonDown(c.logical); }), 0);
        pad.SetButton(c.direction, false);
        Frame();
        EXPECT_EQ(ButtonsUp(), Strings{c.logical});
        // Asks for a release of any button, not just this direction, so a stray edge on the
        // opposite side would be counted as well.
        EXPECT_EQ(CountFrames(5, [&] { return !ButtonsUp().empty(); }), 0);
        engine->world().Destroy(engine->world().Find("Game"));
        Frame();
    }
}

// One key may stand for several logical buttons and several keys for one. The last row is a key
// with no binding, which must give empty lists for both press and release.
TEST_F(InputControllerTest, KeyboardKeysReadAsLogicalButtons) {
    struct Case {
        SDL_Keycode key;
        Strings logical;
    };
    const Case cases[] = {
        {SDLK_RETURN, {"submit"}},
        {SDLK_ESCAPE, {"back", "pause"}}, // in a level, Escape both pauses and goes back
        {SDLK_DELETE, {"extra"}},
        {SDLK_LCTRL, {"attack"}},
        {SDLK_x, {"attack"}},
        {SDLK_UP, {"jump", "up"}}, // the arrows step through menus as a D-pad does
        {SDLK_w, {"jump", "up"}},
        {SDLK_SPACE, {"jump"}},
        {SDLK_z, {"jump"}},
        {SDLK_DOWN, {"down"}},
        {SDLK_s, {"down"}},
        {SDLK_LEFT, {"left"}},
        {SDLK_a, {"left"}},
        {SDLK_RIGHT, {"right"}},
        {SDLK_p, {"pause"}},
        {SDLK_q, {}},
    };
    // One Game object serves the whole table without a new run, so each row has to leave the
    // keyboard at rest for the next.
    AddGame();
    Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        Key(c.key, true);
        Frame();
        EXPECT_EQ(ButtonsDown(), c.logical);
        EXPECT_EQ(CountFrames(10, [] { return !ButtonsDown().empty(); }), 0) << "one press, one edge";
        Key(c.key, false);
        Frame();
        EXPECT_EQ(ButtonsUp(), c.logical);
        // Lets the release edge pass before the next key is pressed.
        Frame();
    }
}

// The movement flags tell whether left or right is held, whichever device holds it. The "nothing"
// row shows that an idle pad leaves both clear.
TEST_F(InputControllerTest, MovementFlagsAreHeldByTouchOrByAnyDevice) {
    struct Case {
        const char* source;
        // Called with true to press and false to let go. The keyboard rows ignore the pad
        // argument, and the pad rows do not need the fixture.
        std::function<void(NamedPad&, bool)> hold;
        bool left;
        bool right;
    };
    const Case cases[] = {
        {"nothing", [](NamedPad&, bool) {}, false, false},
        {"left arrow", [this](NamedPad&, bool on) { Key(SDLK_LEFT, on); }, true, false},
        {"A", [this](NamedPad&, bool on) { Key(SDLK_a, on); }, true, false},
        {"right arrow", [this](NamedPad&, bool on) { Key(SDLK_RIGHT, on); }, false, true},
        {"D", [this](NamedPad&, bool on) { Key(SDLK_d, on); }, false, true},
        {"stick left", [](NamedPad& p, bool on) { p.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, on ? -FULL : 0); },
         true, false},
        {"stick right", [](NamedPad& p, bool on) { p.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, on ? FULL : 0); },
         false, true},
        {"D-pad left", [](NamedPad& p, bool on) { p.SetButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, on); }, true,
         false},
        {"D-pad right", [](NamedPad& p, bool on) { p.SetButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, on); },
         false, true},
    };
    // One pad stays attached through all rows, so the device in use changes between them while the
    // flags must keep answering to both.
    NamedPad pad("Test Pad");
    ASSERT_TRUE(pad.Attached()) << SDL_GetError();
    AddGame();
    Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        c.hold(pad, true);
        Frame();
        // The flag is an object that keeps touch and device apart, so it is turned into a plain
        // bool before it is compared.
        EXPECT_EQ(bool(InputController::State().IS_LEFT), c.left);
        EXPECT_EQ(bool(InputController::State().IS_RIGHT), c.right);
        c.hold(pad, false);
        Frame();
        // Both flags must fall in the frame after the release, or the next row would start with a
        // direction still held.
        EXPECT_FALSE(InputController::State().IS_LEFT);
        EXPECT_FALSE(InputController::State().IS_RIGHT);
    }
}

// Assigning to the flag changes only the touch part, the frame step only the part held by a
// device, and reading it gives true if either is set. So neither source can let go of what the
// other holds.
TEST_F(InputControllerTest, AKeyNeverClearsWhatATouchHolds) {
    AddGame();
    Frame();
    InputController::State().IS_LEFT = true; // the on-screen button is touched
    Key(SDLK_LEFT, true);
    Frame();
    Key(SDLK_LEFT, false);
    Frame();
    EXPECT_TRUE(InputController::State().IS_LEFT) << "the finger still holds it";
    Key(SDLK_a, true);
    Frame();
    InputController::State().IS_LEFT = false; // the finger lets go
    EXPECT_TRUE(InputController::State().IS_LEFT) << "the key still holds it";
    // The flag reads true as a whole while its touch part is already false, so Touched is what
    // tells a finger from a key.
    EXPECT_FALSE(InputController::State().IS_LEFT.Touched());
    Key(SDLK_a, false);
    Frame();
    EXPECT_FALSE(InputController::State().IS_LEFT);
    EXPECT_FALSE(InputController::State().IS_RIGHT);
}

// A touch flag has no edge detection: while it is set, the button reads as both pressed and
// released in each frame, here 3 out of 3. The pulse lasts until whoever set the flag clears it.
TEST_F(InputControllerTest, TouchPulsesReadAsPressAndReleaseWhateverTheListener) {
    AddGame();
    Frame();
    InputController::State().listener =
        InputController::LISTENER_NULL; // consumers check it, the facade does not
    InputController::State().IS_FIRE = true;
    EXPECT_EQ(CountFrames(3, [] { return InputController::GetButtonDown("attack"); }), 3);
    EXPECT_TRUE(InputController::GetButtonUp("attack"));
    EXPECT_FALSE(InputController::GetButtonDown("jump"));
    InputController::State().IS_FIRE = false;
    InputController::State().IS_JUMP = true;
    // No frame has run since the flags changed, so they are read at the moment of the call and not
    // gathered by the frame step.
    EXPECT_EQ(ButtonsDown(), Strings{"jump"});
    EXPECT_EQ(ButtonsUp(), Strings{"jump"});
    EXPECT_FALSE(InputController::GetButtonDown("fly")) << "a name outside the ten is never pressed";
    EXPECT_FALSE(InputController::GetButtonDown(""));
    InputController::State().IS_JUMP = false;
    // Clearing the flag ends the press at once, again without a frame in between.
    EXPECT_EQ(ButtonsDown(), Strings{});
}

} // namespace
