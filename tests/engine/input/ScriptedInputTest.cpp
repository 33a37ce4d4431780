// Scripts played through the input system read exactly as a person at the controls would.
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace eng;

namespace {

// Tests load a script with Play, then begin frames by number and read the input as usual. Script
// times are in seconds and turn into frames at 60 a second, so 0.5 falls on frame 30.
class ScriptedInputTest : public ::testing::Test {
protected:
    void Play(const std::string& text) {
        LogicalKeyTable keys;
        // The only logical name these scripts can use. It stands for the Up key, which is why the
        // tests read "Up" after a script taps jump.
        keys.Set("jump", SDLK_UP);
        InputScript script = InputScript::Parse(text, "test.txt", keys);
        // A failed ASSERT leaves only Play, not the test that called it, so the test carries on
        // without a script. The message is built only on failure, so front() is not called for a
        // script that parsed well.
        ASSERT_TRUE(script.Ok()) << script.Errors().front().Describe();
        ASSERT_TRUE(input.PlayScript(script));
    }
    // Runs frames 0..last and returns the frames on which the probe held.
    std::vector<int64_t> FramesWhere(int64_t last, const std::function<bool()>& probe) {
        std::vector<int64_t> frames;
        // Continues after the current frame of the input system. When a test has already begun
        // frame 2, probing starts at 3 and the earlier frames are missing from the result.
        for (int64_t f = input.Frame() + 1; f <= last; ++f) {
            input.BeginFrame(f);
            if (probe()) frames.push_back(f);
        }
        return frames;
    }

    InputSystem input;
    // The input system as a world provides it to its components.
    eng::Services registry = [this] {
        eng::Services s;
        s.Provide(&input);
        return s;
    }();
    const eng::Services& services() const { return registry; }
};

using Frames = std::vector<int64_t>;

TEST_F(ScriptedInputTest, TapIsDownInExactlyOneFrameAndUpInTheNext) {
    Play("0.5 tap jump\n");
    Frames down, held, up;
    // Runs on well past the tap, so a second press or a key left held would show up in the lists.
    for (int64_t f = 0; f <= 40; ++f) {
        input.BeginFrame(f);
        if (Input::GetKeyDown(services(), "Up")) down.push_back(f);
        if (Input::GetKey(services(), "Up")) held.push_back(f);
        if (Input::GetKeyUp(services(), "Up")) up.push_back(f);
    }
    EXPECT_EQ(down, Frames{30});
    EXPECT_EQ(held, Frames{30});
    EXPECT_EQ(up, Frames{31});
    EXPECT_TRUE(input.ScriptFinished());
}

TEST_F(ScriptedInputTest, PressHoldsUntilRelease) {
    Play("1 press key:Right\n2 release key:Right\n");
    // The press at 1 s is frame 60 and the release at 2 s is frame 120, where the axis already
    // reads 0. First frame 60, last frame 119 and a count of 60 together prove there is no gap
    // between them.
    Frames held = FramesWhere(200, [&] { return input.GetAxis("Horizontal") == 1.0f; });
    ASSERT_FALSE(held.empty());
    EXPECT_EQ(held.front(), 60);
    EXPECT_EQ(held.back(), 119);
    EXPECT_EQ(held.size(), 60u);
}

TEST_F(ScriptedInputTest, FramesSkippedOverAreCaughtUpAndATapStillLastsOneFrame) {
    Play("0.5 tap key:A\n");
    input.BeginFrame(0);
    // The tap was due at frame 30, inside the jump from 0 to 100. It must begin at 100 instead of
    // being lost, and its release must wait for 101 so that the press can be seen.
    input.BeginFrame(100);
    EXPECT_TRUE(input.GetKeyDown("A"));
    input.BeginFrame(101);
    EXPECT_TRUE(input.GetKeyUp("A"));
}

TEST_F(ScriptedInputTest, TouchPointIsScaledFromTheReferenceScreen) {
    input.SetScreenSize(1000, 800); // not 16:9, so each axis has its own scale
    Play("0 tap touch:960,540\n0 press touch:1920,0\n0.5 release touch:1920,0\n");
    input.BeginFrame(0);
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    // The reference screen is 1920 by 1080, so x is 960 / 1920 * 1000 = 500 and y is 540 / 1080 *
    // 800 = 400.
    EXPECT_EQ(input.GetTouch(0).position, Vec2(500, 400));
    EXPECT_EQ(input.GetTouch(1).position, Vec2(1000, 0));
    input.BeginFrame(1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Stationary);
    input.BeginFrame(2);
    ASSERT_EQ(input.TouchCount(), 1);
    // The tapped finger is gone by now, so the held one has moved from index 1 to index 0. Its
    // release at 0.5 s is frame 30.
    Frames ended = FramesWhere(
        40, [&] { return input.TouchCount() == 1 && input.GetTouch(0).phase == TouchPhase::Ended; });
    EXPECT_EQ(ended, Frames{30});
}

TEST_F(ScriptedInputTest, MouseClickMovesThePointerAndPressesThePrimaryButton) {
    input.SetScreenSize(800, 600);
    Play("0 tap mouse:480,270\n");
    input.BeginFrame(0);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    // Scaled from the reference screen as touches are: 480 / 1920 * 800 = 200 and 270 / 1080 * 600
    // = 150.
    EXPECT_EQ(input.MousePosition(), Vec2(200, 150));
    ASSERT_EQ(input.Pointers().size(), 1u);
    EXPECT_TRUE(input.Pointers()[0].isMouse && input.Pointers()[0].down);
    input.BeginFrame(1);
    EXPECT_TRUE(input.GetMouseButtonUp(0));
}

TEST_F(ScriptedInputTest, PadEventPlugsInAVirtualPadThatReadsLikeARealOne) {
    ASSERT_TRUE(input.GetJoystickNames().empty()) << "the test needs a machine with no pad attached";
    Play("0 tap pad:a\n0.5 press axis:leftx=1\n1 release axis:leftx\n");
    input.BeginFrame(0);
    EXPECT_EQ(input.GetJoystickNames(), std::vector<std::string>{"Virtual Controller"});
    EXPECT_EQ(input.GetJoystickKind(1), PadKind::Xbox);
    EXPECT_TRUE(input.GetKeyDown("joystick button 0"));
    EXPECT_TRUE(input.GetKeyDown("joystick 1 button 0"));
    EXPECT_TRUE(input.GetButtonDown("Fire1"));
    input.BeginFrame(1);
    EXPECT_TRUE(input.GetKeyUp("joystick 1 button 0"));
    // The push lasts from 0.5 s to 1 s, which is frames 30 to 59, so 30 frames in all.
    Frames pushed = FramesWhere(100, [&] { return input.GetAxis("Horizontal") == 1.0f; });
    ASSERT_EQ(pushed.size(), 30u);
    EXPECT_EQ(pushed.front(), 30);
    EXPECT_EQ(input.GetJoystickNames().size(), 1u) << "later pad events reuse the pad";
}

// A section counts from the frame its mark is raised on, the first raising after the section before it
// started; a mark nobody waits for changes nothing, and a section never starts before its mark.
TEST_F(ScriptedInputTest, SectionsStartAtTheirMarksInOrder) {
    Play("0.1 tap jump\n"
         "@ level:a\n"
         "0.5 tap jump\n"
         "@ screen:complete\n"
         "0 tap jump\n"
         "@ level:a\n"
         "1 tap jump\n");
    Frames down;
    auto run = [&](int64_t last) {
        for (int64_t f = input.Frame() + 1; f <= last; ++f) {
            input.BeginFrame(f);
            if (Input::GetKeyDown(services(), "Up")) down.push_back(f);
        }
    };
    run(20);
    // Marks are raised between frames, after the last one run. This one comes at frame 20, while
    // the script still waits for level:a, and must not be remembered for later.
    input.Mark("screen:complete"); // not yet: level:a comes first
    input.Mark("level:b");
    run(40);
    input.Mark("level:a"); // frame 40: its section's tap at 40 + 30
    run(50);
    input.Mark("level:a");         // the last section waits for screen:complete first
    input.Mark("screen:complete"); // frame 50: due at once, so on the next frame
    // The sections overlap here: the third one's tap comes on frame 51, while the second one's is
    // still to come on frame 70.
    run(100);
    EXPECT_FALSE(input.ScriptFinished()) << "the last section still waits for its mark";
    input.Mark("level:a");
    run(200);
    // Frame 6 is 0.1 s from the start, and 160 is the mark at frame 100 plus 60 frames. The extra
    // parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(down, (Frames{6, 51, 70, 160}));
    EXPECT_TRUE(input.ScriptFinished());
}

TEST_F(ScriptedInputTest, ScriptWithErrorsIsRefused) {
    LogCapture log;
    Log::SetEchoToStderr(false);
    // The key table is empty, so "nothing" cannot be resolved and the first line is an error.
    // PlayScript must then refuse the whole script, and the log must name the file and line.
    InputScript broken = InputScript::Parse("1 tap nothing\n", "broken.txt", LogicalKeyTable{});
    EXPECT_FALSE(input.PlayScript(broken));
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.txt:1"));
}

} // namespace
