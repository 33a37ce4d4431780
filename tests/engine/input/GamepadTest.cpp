// Pads through SDL's game controller layer, driven by virtual pads exactly as real ones would be.
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputTestEvents.h"
#include "engine/input/PadAxisStates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <string>
#include <vector>

using namespace eng;
using input_test::KeyEvent;
using input_test::PumpSdlEvents;
using input_test::VirtualPad;

namespace {

// Attaches virtual SDL pads to an InputSystem and checks the names, buttons and axes that game
// code reads from them. In the fixture tests a change to a pad is seen only after Frame(), which
// passes SDL's events on and then begins a new input frame. Down and up edges last for that one
// frame, so the order of Press(), Frame() and the checks matters. The later tests work without the
// fixture: a pad present before start-up, the axis states alone, and a file of pad mappings.
constexpr Sint16 FULL = 32767;

class GamepadTest : public ::testing::Test {
protected:
    // What the platform loop does once a frame: hand over SDL's events, then begin the frame.
    void Frame() {
        // Events go in first, so that BeginFrame turns them into the state of this frame and not
        // of the next.
        PumpSdlEvents(input);
        input.BeginFrame(++frame);
    }
    // Runs a whole frame itself, so the edge is visible right after the call and gone after one
    // more Frame().
    void Press(VirtualPad& pad, SDL_GameControllerButton button, bool down) {
        pad.SetButton(button, down);
        Frame();
    }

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

TEST_F(GamepadTest, PressReadsUnderBothPadNamesAndAsFire1) {
    VirtualPad pad;
    ASSERT_TRUE(pad.Attached()) << SDL_GetError();
    // The pad's arrival is an event too; it has to be pumped before the pad has a name or a slot.
    Frame();
    ASSERT_EQ(input.GetJoystickNames(), std::vector<std::string>{"Virtual Controller"});
    // Pads are numbered from 1, here and in the "joystick 1 ..." names.
    EXPECT_EQ(input.GetJoystickType(1), SDL_CONTROLLER_TYPE_VIRTUAL);
    EXPECT_EQ(input.GetJoystickKind(1), PadKind::Xbox);

    Press(pad, SDL_CONTROLLER_BUTTON_A, true);
    // The name without a number answers for any pad, the numbered one for a single pad.
    EXPECT_TRUE(input.GetKeyDown("joystick button 0"));
    EXPECT_TRUE(input.GetKeyDown("joystick 1 button 0"));
    // The static form finds the same input system through the services, as a component would.
    EXPECT_TRUE(Input::GetKey(services(), "joystick 1 button 0"));
    EXPECT_FALSE(input.GetKey("joystick 2 button 0"));
    EXPECT_FALSE(input.GetKey("joystick button 1"));
    EXPECT_TRUE(input.GetButtonDown("Fire1"));
    EXPECT_EQ(input.GetAxis("Fire1"), 1.0f);
    EXPECT_TRUE(input.AnyKeyDown());

    // Nothing changes on the pad in this frame: the button stays held, but its down edge is over.
    Frame();
    EXPECT_TRUE(input.GetKey("joystick button 0"));
    EXPECT_FALSE(input.GetKeyDown("joystick button 0"));

    Press(pad, SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_TRUE(input.GetKeyUp("joystick button 0"));
    EXPECT_TRUE(input.GetKeyUp("joystick 1 button 0"));
    EXPECT_TRUE(input.GetButtonUp("Fire1"));
    EXPECT_FALSE(input.GetButton("Fire1"));
}

TEST_F(GamepadTest, NumberedNameReadsOnlyItsOwnPad) {
    VirtualPad first, second;
    ASSERT_TRUE(first.Attached() && second.Attached()) << SDL_GetError();
    Frame();
    ASSERT_EQ(input.GetJoystickNames().size(), 2u);
    Press(second, SDL_CONTROLLER_BUTTON_START, true);
    // Start is button 7 in these names; elsewhere in the tests A is 0, B is 1 and Y is 3.
    EXPECT_TRUE(input.GetKey("joystick 2 button 7"));
    EXPECT_TRUE(input.GetKey("joystick button 7"));
    EXPECT_FALSE(input.GetKey("joystick 1 button 7"));
}

TEST_F(GamepadTest, UnpluggedPadLeavesItsSlotEmptyAndReleasesWhatItHeld) {
    VirtualPad first, second;
    ASSERT_TRUE(first.Attached() && second.Attached()) << SDL_GetError();
    // This one frame both registers the two pads and delivers the button.
    Press(first, SDL_CONTROLLER_BUTTON_B, true);
    ASSERT_TRUE(input.GetKey("joystick 1 button 1"));

    first.Unplug();
    Frame();
    // The slot is kept with an empty name, so the second pad is still number 2 and its names go on
    // working.
    EXPECT_EQ(input.GetJoystickNames(), (std::vector<std::string>{"", "Virtual Controller"}));
    EXPECT_EQ(input.GetJoystickType(1), SDL_CONTROLLER_TYPE_UNKNOWN);
    // The pad can no longer send a release, so unplugging must produce one; otherwise the button
    // would stay held for good.
    EXPECT_TRUE(input.GetKeyUp("joystick 1 button 1"));
    EXPECT_FALSE(input.GetKey("joystick button 1"));

    VirtualPad third;
    ASSERT_TRUE(third.Attached());
    Press(third, SDL_CONTROLLER_BUTTON_Y, true);
    EXPECT_EQ(input.GetJoystickNames(),
              (std::vector<std::string>{"Virtual Controller", "Virtual Controller"}));
    EXPECT_TRUE(input.GetKey("joystick 1 button 3")) << "the new pad takes the empty slot";
}

TEST_F(GamepadTest, HorizontalAndVerticalReadTheLeftStickWithUpPositive) {
    VirtualPad pad;
    ASSERT_TRUE(pad.Attached());
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, FULL);
    // SDL's y axis grows downwards, so a stick pushed up is negative and the reading flips the
    // sign.
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, -FULL);
    Frame();
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(input.GetAxis("Joystick Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 1.0f);
    EXPECT_FLOAT_EQ(input.GetAxis("Joystick Vertical"), 1.0f);

    // Keys and stick together: the source pushed furthest wins.
    input.HandleEvent(KeyEvent(SDLK_LEFT, true));
    // Half travel to the right is about 0.5, less than the 1 of the left arrow key, so Horizontal
    // follows the key to -1.
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, FULL / 2);
    Frame();
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), -1.0f);
    // The joystick-only axis ignores the key. The bound is loose because the dead zone takes part
    // of the half push.
    EXPECT_GT(input.GetAxis("Joystick Horizontal"), 0.3f);
}

// What reads an axis every frame looks its name up once; the number must read what the name reads.
TEST_F(GamepadTest, AnAxisLookedUpOnceReadsAsItsName) {
    VirtualPad pad;
    ASSERT_TRUE(pad.Attached());
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, -FULL / 2);
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, -FULL);
    Press(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    Press(pad, SDL_CONTROLLER_BUTTON_A, true);
    // Down gives -1 against the stick's +1 on Vertical, which sets up the tie checked at the end.
    input.HandleEvent(KeyEvent(SDLK_DOWN, true));
    Frame();
    int moved = 0;
    for (std::string_view name : {AXIS_HORIZONTAL, AXIS_VERTICAL, AXIS_JOYSTICK_HORIZONTAL,
                                  AXIS_JOYSTICK_VERTICAL, AXIS_6, AXIS_7, AXIS_8, BUTTON_FIRE1}) {
        SCOPED_TRACE(std::string(name));
        const std::optional<NamedAxis> axis = FindNamedAxis(name);
        ASSERT_TRUE(axis);
        EXPECT_FLOAT_EQ(input.GetAxis(*axis), input.GetAxis(name));
        EXPECT_FLOAT_EQ(input.GetAxisRaw(*axis), input.GetAxisRaw(name));
        // Counts the axes that are not at rest, since comparing 0 with 0 would prove little. Six
        // of the eight move here: the four stick axes, Axis6 and Fire1.
        moved += input.GetAxis(*axis) != 0.0f;
    }
    EXPECT_GE(moved, 5) << "the pad and the key move most of the axes";
    EXPECT_FLOAT_EQ(input.GetAxis(NamedAxis::Vertical), -1.0f) << "the key wins a tie with the stick";
    EXPECT_FALSE(FindNamedAxis("Sideways"));
    EXPECT_FALSE(FindNamedAxis("horizontal")) << "names are matched exactly";
}

// One stick position with the two readings expected: smooth from GetAxis, raw from GetAxisRaw.
struct DeadZoneCase {
    float stick; // fraction of full travel
    float smooth;
    float raw;
};

TEST_F(GamepadTest, StickReadsZeroInsideTheDeadZoneAndRisesFromZeroPastIt) {
    VirtualPad pad;
    ASSERT_TRUE(pad.Attached());
    input.SetDeadZone(0.2f);
    // Past the dead zone the smooth value is rescaled: (0.6 - 0.2) / (1 - 0.2) = 0.5, so it starts
    // from zero at the edge and still reaches 1. The raw value is cut to zero inside the zone but
    // not rescaled, so 0.6 stays 0.6.
    const std::vector<DeadZoneCase> cases = {
        {0.0f, 0.0f, 0.0f},    {0.1f, 0.0f, 0.0f}, {-0.19f, 0.0f, 0.0f},  {0.6f, 0.5f, 0.6f},
        {-0.6f, -0.5f, -0.6f}, {1.0f, 1.0f, 1.0f}, {-1.0f, -1.0f, -1.0f},
    };
    for (const DeadZoneCase& c : cases) {
        // The cast drops the fraction (0.6 * 32767 = 19660.2 becomes 19660), hence the tolerance
        // of 0.001 below.
        pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, Sint16(c.stick * FULL));
        Frame();
        EXPECT_NEAR(input.GetAxis("Joystick Horizontal"), c.smooth, 1e-3f) << "stick at " << c.stick;
        EXPECT_NEAR(input.GetAxisRaw("Joystick Horizontal"), c.raw, 1e-3f) << "stick at " << c.stick;
    }
    // The same push of 0.6 now lies inside the zone, which shows that the limit can be changed
    // while a pad is in use and that Horizontal obeys it too.
    input.SetDeadZone(0.7f);
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, Sint16(0.6f * FULL));
    Frame();
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
}

TEST_F(GamepadTest, XboxKindDpadIsAxis6AcrossAndAxis7Up) {
    VirtualPad pad;
    ASSERT_TRUE(pad.Attached());
    pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    Frame();
    EXPECT_EQ(input.GetAxis("Axis6"), 1.0f);
    EXPECT_EQ(input.GetAxis("Axis7"), 1.0f);
    EXPECT_EQ(input.GetAxis("Axis8"), 0.0f);
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f) << "the D-pad is the game's to add";
    // The first two directions are let go before the opposite ones are pressed, so each axis has a
    // single direction held.
    pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    Frame();
    EXPECT_EQ(input.GetAxis("Axis6"), -1.0f);
    EXPECT_EQ(input.GetAxis("Axis7"), -1.0f);
}

TEST(GamepadStartupTest, PadPluggedInBeforeStartIsFoundWithoutItsEvent) {
    // SDL's controller layer is started before any InputSystem exists, so the pad is already known
    // to SDL when one is made.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    {
        VirtualPad pad;
        ASSERT_TRUE(pad.Attached());
        SDL_PumpEvents();
        // Throws the pad's added event away, so the InputSystem below can find the pad only by
        // looking at what is already attached.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        InputSystem input;
        EXPECT_EQ(input.GetJoystickNames(), std::vector<std::string>{"Virtual Controller"});
        // The added event SDL may still deliver later must not open the pad a second time.
        SDL_Event added{};
        added.type = SDL_CONTROLLERDEVICEADDED;
        // For an added event this is a device index, not an instance id; 0 is the first device.
        added.cdevice.which = 0;
        input.HandleEvent(added);
        EXPECT_EQ(input.GetJoystickNames().size(), 1u);
    }
    // Comes after the inner block has ended, so the input system and the pad are destroyed while
    // the subsystem is still up.
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

TEST(PadAxisStatesTest, TriggersReadAsButtonsPastHalfWay) {
    PadAxisStates axes;
    // Queue only stores a value; Advance applies what is queued and returns the button changes
    // that follow. A trigger at 0.4 is below half and changes nothing.
    axes.Queue(0, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.4f);
    EXPECT_TRUE(axes.Advance().empty());
    axes.Queue(0, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.8f);
    // A stick move on another slot in the same step: it must update its value without appearing as
    // a button.
    axes.Queue(1, SDL_CONTROLLER_AXIS_LEFTX, 0.9f);
    auto pulled = axes.Advance();
    ASSERT_EQ(pulled.size(), 1u);
    EXPECT_EQ(pulled[0].slot, 0);
    EXPECT_EQ(pulled[0].control, PAD_LEFT_TRIGGER);
    EXPECT_TRUE(pulled[0].pressed);
    // Clearing a slot releases the trigger it held, and the other slot keeps its stick value of
    // 0.9.
    axes.QueueResetSlot(0);
    auto released = axes.Advance();
    ASSERT_EQ(released.size(), 1u);
    EXPECT_FALSE(released[0].pressed);
    EXPECT_EQ(axes.Value(1, SDL_CONTROLLER_AXIS_LEFTX), 0.9f);
}

TEST(PadMappingsTest, UserFileIsReadLineByLineAndBadLinesAreNamed) {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "hogfront-input-mappings";
    std::filesystem::create_directories(folder);
    {
        std::ofstream file(folder / InputSystem::PAD_MAPPINGS_FILE);
        file << "# my pads\n"
                "03000000aaaa00000000000000000000,Test Pad,a:b1,b:b0,platform:Linux,\n"
                "03000000bbbb00000000000000000000,Other Pad,a:b0,platform:Windows,\n"
                "this is not a mapping\n"
                "03000000cccc00000000000000000000,Plain Pad,a:b0,b:b1,\r\n";
    }
    LogCapture log;
    Log::SetEchoToStderr(false);
    {
        InputSystem input;
        input.LoadPadMappings(folder.string());
        // A folder without a mappings file, to show that this adds no warning to the count below.
        input.LoadPadMappings((folder / "missing").string());
    }
    Log::SetEchoToStderr(true);
    // Removed before the checks, because a failed ASSERT returns from the test at once.
    std::filesystem::remove_all(folder);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "2 pad mappings added"));
    ASSERT_EQ(log.Count(LogLevel::Warning), 1) << "only the broken line; a missing file is no fault";
    // The number counts every line of the file, the comment included, so an editor would show the
    // same line.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string(InputSystem::PAD_MAPPINGS_FILE) + ":4:"));
}

} // namespace
