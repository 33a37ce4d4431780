// Menus worked by keys and pads: the logical buttons become exactly one submit or one move of the selected
// control per press, submit first, and nothing at all while nothing is selected.
#include "game/input/EventSystemController.h"
#include "game/input/InputRig.h"

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

#include <map>

namespace {

using game::EventSystemController;
using input_rig::InputRigTest;
using input_rig::NamedPad;

// Fixture for driving the menu through the whole chain: a test hands in key or pad events, runs
// frames, then reads the outcome from Selected() and from the clicks map. The raw pointers belong
// to the engine's world, so they are good until TearDown() resets the engine. The click handlers
// capture this, which holds because the engine goes before the fixture does.
class MenuNavigationTest : public InputRigTest {
protected:
    // Three buttons in a column, up and down wired both ways, no sideways neighbours; Middle is selected.
    void SetUpMenu() {
        // The facade's per-frame step comes with this object, and the controller below reads the
        // logical buttons through that facade.
        AddGame();
        eng::GameObject* eventsObject = engine->world().CreateObject("EventSystem");
        events = eventsObject->AddComponent<eng::EventSystem>();
        controller = eventsObject->AddComponent<EventSystemController>();
        for (const char* name : {"Top", "Middle", "Bottom"}) {
            eng::Button* b = engine->world().CreateObject(name)->AddComponent<eng::Button>();
            // The name is a pointer to a string literal, so copying it into the handler is enough;
            // the literal outlives every button.
            b->onClicked.Add([this, name] { ++clicks[name]; });
            buttons[name] = b;
        }
        // The two links give Middle a neighbour both ways but leave Top with nothing above and
        // Bottom with nothing below. The column does not wrap round.
        Link(buttons["Top"], buttons["Middle"]);
        Link(buttons["Middle"], buttons["Bottom"]);
        Frame();
        events->SetSelectedGameObject(buttons["Middle"]->gameObject());
    }
    void Link(eng::Button* upper, eng::Button* lower) {
        upper->selectOnDown = lower->gameObject();
        lower->selectOnUp = upper->gameObject();
    }
    // The selection may be null, as after ClearSelection(), so the name is read only once there is
    // an object to ask.
    std::string Selected() const {
        eng::GameObject* o = events->CurrentSelectedGameObject();
        return o ? o->Name() : "";
    }

    eng::EventSystem* events = nullptr;
    EventSystemController* controller = nullptr;
    std::map<std::string, eng::Button*> buttons;
    std::map<std::string, int> clicks;
};

TEST_F(MenuNavigationTest, EachKeyPressMovesOrSubmitsOnceHoweverLongItIsHeld) {
    struct Case {
        SDL_Keycode key;
        const char* selected; // after the press, from Middle
        int middleClicks;
    };
    const Case cases[] = {
        {SDLK_UP, "Top", 0},       {SDLK_DOWN, "Bottom", 0},
        {SDLK_LEFT, "Middle", 0}, // no neighbour that way: the selection stays
        {SDLK_RIGHT, "Middle", 0}, {SDLK_RETURN, "Middle", 1},
    };
    SetUpMenu();
    // The same menu serves all the cases, so each one first puts the selection back on Middle and
    // empties the click counts left by the last.
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        events->SetSelectedGameObject(buttons["Middle"]->gameObject());
        clicks.clear();
        Key(c.key, true);
        // Thirty frames of holding expose a repeat: a submit sent on each held frame would make
        // middleClicks 30 instead of 1.
        Frames(30);
        Key(c.key, false);
        Frames(2);
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(clicks["Middle"], c.middleClicks);
        EXPECT_EQ(clicks["Top"] + clicks["Bottom"], 0);
    }
    // Starting from Top leaves room for two steps, Top to Middle to Bottom. A single step would
    // stop at Middle.
    events->SetSelectedGameObject(buttons["Top"]->gameObject());
    Tap(SDLK_DOWN);
    Tap(SDLK_DOWN);
    EXPECT_EQ(Selected(), "Bottom") << "two presses, two steps";
}

TEST_F(MenuNavigationTest, SubmitAndUpInTheSameFrameSendOnlyTheSubmit) {
    SetUpMenu();
    // Both presses are handed in before the one frame, so they go down together. Up alone would
    // take the selection from Middle to Top, as the test above shows, so Middle still being
    // selected means the move was dropped.
    Key(SDLK_RETURN, true);
    Key(SDLK_UP, true);
    Frame();
    EXPECT_EQ(clicks["Middle"], 1);
    EXPECT_EQ(Selected(), "Middle") << "the move was not sent";
}

TEST_F(MenuNavigationTest, WithNothingSelectedNoEventIsSent) {
    SetUpMenu();
    events->ClearSelection();
    Key(SDLK_RETURN, true);
    Frame();
    // No new frame has begun since the press, so calling CheckTriggers() by hand sees the same
    // fresh press again. False therefore comes from the empty selection and not from a missing
    // press.
    EXPECT_FALSE(controller->CheckTriggers()) << "the press is still this frame's, and still ignored";
    Key(SDLK_RETURN, false);
    Tap(SDLK_DOWN);
    EXPECT_EQ(Selected(), "");
    int total = 0;
    for (const auto& [name, count] : clicks)
        total += count;
    EXPECT_EQ(total, 0);
}

TEST_F(MenuNavigationTest, APadsDPadAndSubmitButtonWorkTheMenuOncePerPress) {
    // The pad is plugged in before SetUpMenu(), whose frame passes SDL's events on, so its arrival
    // is handled ahead of the first button press.
    NamedPad pad("Test Pad");
    ASSERT_TRUE(pad.Attached()) << SDL_GetError();
    SetUpMenu();
    pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    Frames(20);
    pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    Frames(2);
    EXPECT_EQ(Selected(), "Bottom");
    pad.SetButton(SDL_CONTROLLER_BUTTON_A, true);
    Frames(20);
    pad.SetButton(SDL_CONTROLLER_BUTTON_A, false);
    Frames(2);
    EXPECT_EQ(clicks["Bottom"], 1);
}

TEST_F(MenuNavigationTest, ALeftStickPushMovesTheMenuOncePerPush) {
    struct Case {
        const char* what;
        SDL_GameControllerAxis axis;
        Sint16 value;
        const char* selected; // from Middle, after a push held for a while
    };
    // SDL's vertical axis grows downwards, so +32767 is a full push down. A quarter push is 8191,
    // which has to stay below the point where a push counts.
    const Case cases[] = {
        {"down", SDL_CONTROLLER_AXIS_LEFTY, input_rig::FULL, "Bottom"},
        {"up", SDL_CONTROLLER_AXIS_LEFTY, -input_rig::FULL, "Top"},
        {"a drift", SDL_CONTROLLER_AXIS_LEFTY, input_rig::FULL / 4, "Middle"},
        {"sideways", SDL_CONTROLLER_AXIS_LEFTX, input_rig::FULL, "Middle"}, // no neighbour that way
    };
    NamedPad pad("Test Pad");
    ASSERT_TRUE(pad.Attached()) << SDL_GetError();
    SetUpMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events->SetSelectedGameObject(buttons["Middle"]->gameObject());
        pad.SetAxis(c.axis, c.value);
        Frames(40);
        pad.SetAxis(c.axis, 0);
        Frames(2);
        EXPECT_EQ(Selected(), c.selected);
    }
    events->SetSelectedGameObject(buttons["Top"]->gameObject());
    // A push ends at a lower value than it starts. Here the stick goes from 32767 to 13106 and
    // back, then to 0. If 13106 counted as letting go, the second 32767 would be a new push and
    // the selection would run from Top through Middle to Bottom.
    const Sint16 wavers[] = {input_rig::FULL, input_rig::FULL * 2 / 5, input_rig::FULL, 0};
    for (Sint16 value : wavers) {
        pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, value);
        Frames(3);
    }
    EXPECT_EQ(Selected(), "Middle") << "eased off but not let go: still the same push";
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, input_rig::FULL);
    Frames(3);
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    Frames(2);
    EXPECT_EQ(Selected(), "Bottom") << "a second push, a second step";
}

TEST_F(MenuNavigationTest, TheReportedResultSaysWhetherTheEventWasUsed) {
    SetUpMenu();
    // The triggers are called directly, with no key and no frame. The first move goes from Middle
    // to Top, the second finds no neighbour, and the submit has clicked Top by the time it
    // returns.
    EXPECT_TRUE(controller->TriggerMove(eng::MoveDirection::Up));
    EXPECT_FALSE(controller->TriggerMove(eng::MoveDirection::Up)) << "Top has nothing above it";
    EXPECT_TRUE(controller->TriggerSubmit());
    EXPECT_EQ(clicks["Top"], 1);
}

} // namespace
