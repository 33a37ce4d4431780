// Keys and mouse buttons read through the input system from the events the platform loop feeds it.
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputTestEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;
using input_test::KeyEvent;
using input_test::MouseButtonEvent;
using input_test::MouseMotionEvent;
using input_test::WindowEvent;

namespace {

// Each test queues SDL events with HandleEvent, calls Frame to let them take effect, then reads
// the state, either straight from the input system or through the Input facade by way of
// services(). GoogleTest builds a new fixture for every test, so no held key or known mouse
// carries over from one to the next.
class KeyboardMouseTest : public ::testing::Test {
protected:
    // Increments before use, so the first frame is number 1 and each call moves on by exactly one.
    void Frame() { input.BeginFrame(++frame); }

    // Stays declared above registry. Members are built in declaration order and destroyed in
    // reverse, so the input system exists before registry's initialiser passes on its address and
    // is still there when registry goes.
    InputSystem input;
    // The input system as a world provides it to its components.
    eng::Services registry = [this] {
        eng::Services s;
        s.Provide(&input);
        return s;
    }();
    const eng::Services& services() const { return registry; }
    int64_t frame = 0;
};

// Follows one key through four frames: pressed in frame 1 (held and down), held in frame 2 (no
// edge), released in frame 3 (up only) and at rest in frame 4. Each edge must last a single frame.
TEST_F(KeyboardMouseTest, KeyReadsHeldAndEdgesByNameCodeAndFacade) {
    input.HandleEvent(KeyEvent(SDLK_RETURN, true));
    EXPECT_FALSE(input.GetKey("Return")) << "an event only counts once its frame begins";
    Frame();
    EXPECT_TRUE(input.GetKey("Return"));
    EXPECT_TRUE(input.GetKeyDown("Return"));
    EXPECT_TRUE(input.GetKeyDown(SDLK_RETURN));
    EXPECT_TRUE(Input::GetKeyDown(services(), "Return"));
    EXPECT_FALSE(input.GetKeyUp("Return"));
    EXPECT_FALSE(input.GetKey("Escape"));
    Frame();
    EXPECT_TRUE(input.GetKey("Return"));
    EXPECT_FALSE(input.GetKeyDown("Return"));
    // Queued during frame 2, so the release shows in frame 3. There the key already reads as not
    // held while its up edge is true, so in an ordinary release held and up do not overlap.
    input.HandleEvent(KeyEvent(SDLK_RETURN, false));
    Frame();
    EXPECT_FALSE(input.GetKey("Return"));
    EXPECT_TRUE(input.GetKeyUp("Return"));
    EXPECT_TRUE(Input::GetKeyUp(services(), SDLK_RETURN));
    Frame();
    EXPECT_FALSE(input.GetKeyUp("Return"));
}

TEST_F(KeyboardMouseTest, KeyNamesFollowSdlIncludingCaseOfLetters) {
    input.HandleEvent(KeyEvent(SDLK_LCTRL, true));
    input.HandleEvent(KeyEvent(SDLK_a, true));
    input.HandleEvent(KeyEvent(SDLK_UP, true));
    Frame();
    EXPECT_TRUE(input.GetKey("Left Ctrl"));
    // SDL's own name for this key is the capital "A". The lowercase lookup on the next line must
    // find the same key.
    EXPECT_TRUE(input.GetKey("A"));
    EXPECT_TRUE(input.GetKey("a"));
    EXPECT_TRUE(input.GetKey("Up"));
    // The left and right modifiers are separate keys, so holding one must not make the other read
    // as held.
    EXPECT_FALSE(input.GetKey("Right Ctrl"));
}

TEST_F(KeyboardMouseTest, AutoRepeatIsNotAnotherPress) {
    input.HandleEvent(KeyEvent(SDLK_SPACE, true));
    Frame();
    // The last argument marks this as a keyboard repeat of the key held since frame 1. Were it
    // taken for a press, GetKeyDown would be true again in frame 2.
    input.HandleEvent(KeyEvent(SDLK_SPACE, true, true));
    Frame();
    EXPECT_TRUE(input.GetKey("Space"));
    EXPECT_FALSE(input.GetKeyDown("Space"));
}

// Both events arrive before frame 1, yet the release has to wait: frame 1 reads down and held,
// frame 2 reads up, frame 3 reads nothing. Applying both at once would hide a quick tap from code
// that looks once a frame.
TEST_F(KeyboardMouseTest, PressAndReleaseBetweenTwoFramesIsHeldForOneFrame) {
    input.HandleEvent(KeyEvent(SDLK_x, true));
    input.HandleEvent(KeyEvent(SDLK_x, false));
    Frame();
    EXPECT_TRUE(input.GetKeyDown("X"));
    EXPECT_TRUE(input.GetKey("X"));
    EXPECT_FALSE(input.GetKeyUp("X"));
    Frame();
    EXPECT_FALSE(input.GetKey("X"));
    EXPECT_TRUE(input.GetKeyUp("X"));
    Frame();
    EXPECT_FALSE(input.GetKeyUp("X"));
}

TEST_F(KeyboardMouseTest, AnyKeyCoversKeysAndMouseButtons) {
    Frame();
    EXPECT_FALSE(input.AnyKey());
    input.HandleEvent(MouseButtonEvent(SDL_BUTTON_RIGHT, true, 5, 5));
    Frame();
    EXPECT_TRUE(input.AnyKey());
    EXPECT_TRUE(input.AnyKeyDown());
    Frame();
    EXPECT_TRUE(input.AnyKey());
    EXPECT_FALSE(input.AnyKeyDown());
    input.HandleEvent(MouseButtonEvent(SDL_BUTTON_RIGHT, false, 5, 5));
    // The button's release and this new press land in the same frame. The press must still give an
    // edge, although something was held in the frame before.
    input.HandleEvent(KeyEvent(SDLK_DELETE, true));
    Frame();
    EXPECT_TRUE(input.AnyKeyDown());
}

TEST_F(KeyboardMouseTest, MouseButtonPositionAndPointer) {
    Frame();
    EXPECT_TRUE(input.Pointers().empty()) << "a mouse never seen must not point anywhere";
    input.HandleEvent(MouseMotionEvent(100, 50));
    // The button event carries its own position, different from that of the motion before it. The
    // later one has to win, hence 120, 60 below.
    input.HandleEvent(MouseButtonEvent(SDL_BUTTON_LEFT, true, 120, 60));
    Frame();
    // The engine counts mouse buttons from 0, whereas SDL_BUTTON_LEFT is 1, so the left button is
    // read here as 0.
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_FALSE(input.GetMouseButton(1));
    EXPECT_EQ(input.MousePosition(), Vec2(120, 60));
    ASSERT_EQ(input.Pointers().size(), 1u);
    // This reference is used only within the current frame. After the next Frame the test asks
    // Pointers() again instead of relying on it.
    const Pointer& pointer = input.Pointers()[0];
    EXPECT_TRUE(pointer.isMouse);
    EXPECT_EQ(pointer.id, MOUSE_POINTER_ID);
    EXPECT_TRUE(pointer.down && pointer.held && !pointer.up);
    input.HandleEvent(MouseButtonEvent(SDL_BUTTON_LEFT, false, 130, 70));
    Frame();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition(services()), Vec2(130, 70));
    // The pointer is still listed in the frame of its release, so whoever reads pointers can see
    // the up edge together with the final position.
    EXPECT_TRUE(input.Pointers()[0].up && !input.Pointers()[0].held);
}

// SDL marks the mouse events it derives from fingers with SDL_TOUCH_MOUSEID. Accepting them would
// count one finger twice, as a touch and as a mouse, so they must not even make a mouse present.
TEST_F(KeyboardMouseTest, MouseEventsSdlMakesFromTouchesAreIgnored) {
    input.HandleEvent(MouseMotionEvent(10, 10, SDL_TOUCH_MOUSEID));
    input.HandleEvent(MouseButtonEvent(SDL_BUTTON_LEFT, true, 10, 10, SDL_TOUCH_MOUSEID));
    Frame();
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_FALSE(input.MousePresent());
}

// The keys are held together and must give the expected value on the axis. The list needs at least
// one key, because the failure messages name keys[0].
struct KeyAxisCase {
    std::vector<SDL_Keycode> keys;
    const char* axis;
    float expected;
};

TEST_F(KeyboardMouseTest, HorizontalAndVerticalReadArrowsAndLetters) {
    // Opposite keys cancel out: Left gives -1 and D gives +1, so together they read 0. The last
    // two rows check that a key leaves alone the axes it does not belong to.
    const std::vector<KeyAxisCase> cases = {
        {{SDLK_RIGHT}, "Horizontal", 1},
        {{SDLK_d}, "Horizontal", 1},
        {{SDLK_LEFT}, "Horizontal", -1},
        {{SDLK_a}, "Horizontal", -1},
        {{SDLK_LEFT, SDLK_d}, "Horizontal", 0},
        {{SDLK_UP}, "Vertical", 1},
        {{SDLK_w}, "Vertical", 1},
        {{SDLK_s}, "Vertical", -1},
        {{SDLK_DOWN}, "Vertical", -1},
        {{SDLK_RIGHT}, "Vertical", 0},
        {{SDLK_RIGHT}, "Joystick Horizontal", 0},
    };
    for (const KeyAxisCase& c : cases) {
        for (SDL_Keycode key : c.keys)
            input.HandleEvent(KeyEvent(key, true));
        Frame();
        // The full value is expected in the very frame of the press, from GetAxis as well as
        // GetAxisRaw, so keys must not ramp up gradually.
        EXPECT_EQ(input.GetAxis(c.axis), c.expected) << c.axis << " with " << SDL_GetKeyName(c.keys[0]);
        EXPECT_EQ(input.GetAxisRaw(c.axis), c.expected) << c.axis << " with " << SDL_GetKeyName(c.keys[0]);
        // All cases share one input system. The keys are released and a frame is begun so that the
        // next case starts with nothing held.
        for (SDL_Keycode key : c.keys)
            input.HandleEvent(KeyEvent(key, false));
        Frame();
    }
}

TEST_F(KeyboardMouseTest, Fire1IsLeftCtrlOrPrimaryMouseButton) {
    input.HandleEvent(KeyEvent(SDLK_LCTRL, true));
    Frame();
    EXPECT_TRUE(input.GetButtonDown("Fire1"));
    // A button can also be read as an axis, giving 1 while it is held and 0 once it is released.
    EXPECT_EQ(input.GetAxis("Fire1"), 1.0f);
    input.HandleEvent(KeyEvent(SDLK_LCTRL, false));
    Frame();
    EXPECT_TRUE(input.GetButtonUp("Fire1"));
    EXPECT_FALSE(input.GetButton("Fire1"));
    EXPECT_EQ(input.GetAxis("Fire1"), 0.0f);
    input.HandleEvent(MouseButtonEvent(SDL_BUTTON_LEFT, true, 1, 1));
    Frame();
    EXPECT_TRUE(Input::GetButton(services(), "Fire1"));
}

TEST_F(KeyboardMouseTest, UnknownNamesReadAsNothingWithOneWarningEach) {
    LogCapture log;
    Log::SetEchoToStderr(false);
    // With a real key held, a false result for the misspelt name comes from the name and not from
    // an idle keyboard.
    input.HandleEvent(KeyEvent(SDLK_RETURN, true));
    Frame();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(input.GetKey("Retrun"));
        EXPECT_FALSE(input.GetKey("joystick 0 button 1")) << "pads are counted from 1";
        EXPECT_EQ(input.GetAxis("Sideways"), 0.0f);
        EXPECT_FALSE(input.GetButton("Fire9"));
    }
    Log::SetEchoToStderr(true);
    // Four different unknown names are each looked up three times. That makes twelve lookups but
    // only four warnings, so a script polling a bad name every frame does not flood the log.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Retrun"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sideways"));
}

// Focus is lost behind another window or by minimising, and comes back only with focus itself (a restored
// window is given focus by its own event); like every input it changes at the next frame.
TEST_F(KeyboardMouseTest, WindowFocusFollowsTheWindowEventsFromTheNextFrame) {
    struct Case {
        Uint8 event;
        bool focusedAfter;
    };
    // The order of the rows matters, since each starts from the focus the previous one left.
    // RESTORED follows MINIMIZED and stays false until FOCUS_GAINED, and SIZE_CHANGED at the end
    // must leave the true state as it is.
    const Case cases[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, false},  {SDL_WINDOWEVENT_FOCUS_GAINED, true},
        {SDL_WINDOWEVENT_MINIMIZED, false},   {SDL_WINDOWEVENT_RESTORED, false},
        {SDL_WINDOWEVENT_FOCUS_GAINED, true}, {SDL_WINDOWEVENT_SIZE_CHANGED, true},
    };
    Frame();
    EXPECT_TRUE(input.WindowFocused()) << "a run starts with the window's attention";
    bool before = true;
    for (const Case& c : cases) {
        // The cast makes the trace print a number, because a Uint8 would be streamed as a
        // character.
        SCOPED_TRACE(int(c.event));
        input.HandleEvent(WindowEvent(c.event));
        EXPECT_EQ(input.WindowFocused(), before) << "not before the frame begins";
        Frame();
        EXPECT_EQ(input.WindowFocused(), c.focusedAfter);
        before = c.focusedAfter;
    }
}

// Needs no fixture, since the point is a Services with nothing provided. The facade has to answer
// with false, zero or an empty list, so callers need not check for an input system first.
TEST(InputFacadeTest, WithoutAnInputSystemEverythingReadsAsNothing) {
    const eng::Services services; // a world with no input system
    EXPECT_FALSE(Input::GetKey(services, "Return"));
    EXPECT_FALSE(Input::AnyKey(services));
    EXPECT_EQ(Input::GetAxis(services, "Horizontal"), 0.0f);
    EXPECT_TRUE(Input::GetJoystickNames(services).empty());
    EXPECT_EQ(Input::TouchCount(services), 0);
    EXPECT_TRUE(Input::Pointers(services).empty());
}

} // namespace
