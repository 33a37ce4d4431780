// Parsing input scripts: times to frames, every kind of control, and malformed lines with their numbers.
#include "engine/input/InputScript.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace eng;

namespace {

// Feeds script text to InputScript and checks the events, section marks and errors it returns.
// Parse works on a string and Load on a path, and both take the table built here to turn game
// words such as "jump" into keys. Times in seconds become frames at 60 a second, and each event
// keeps its line number for messages. A script with any error yields no events, so tests look at
// Ok() or Errors() before they index Events().
LogicalKeyTable GameKeys() {
    LogicalKeyTable keys;
    keys.Set("jump", SDLK_UP);
    keys.Set("attack", SDLK_LCTRL);
    return keys;
}

// Reads an event's control as the type the test expects. A wrong type is recorded as a failure
// with the script line, and the test goes on.
template <typename Control> const Control& As(const ScriptEvent& event) {
    const Control* control = std::get_if<Control>(&event.control);
    if (!control) ADD_FAILURE() << "line " << event.line << " holds another kind of control";
    // ADD_FAILURE does not leave the function, so something must still be returned. The object is
    // static because the caller receives a reference to it.
    static const Control none{};
    return control ? *control : none;
}

TEST(InputScriptTest, ParsesEveryKindOfControlSkippingCommentsAndBlankLines) {
    const char* text = "# a run through the first room\n"
                       "\n"
                       "0 press jump\n"
                       "0.5 release jump   # let go at the top\n"
                       "  1.0083\ttap key:Left Ctrl\n"
                       "2 tap pad:a\n"
                       "2.5 press axis:leftx=-0.75\r\n"
                       "3 tap touch:960, 540\n"
                       "3.25 tap mouse:0,1080\n"
                       "4 tap key:#\n";
    InputScript script = InputScript::Parse(text, "run.txt", GameKeys());
    ASSERT_TRUE(script.Ok()) << script.Errors().front().Describe();
    const std::vector<ScriptEvent>& events = script.Events();
    ASSERT_EQ(events.size(), 8u);

    EXPECT_EQ(events[0].frame, 0);
    EXPECT_EQ(events[0].line, 3);
    EXPECT_EQ(events[0].action, ScriptAction::Press);
    EXPECT_EQ(As<ScriptKey>(events[0]).key, SDLK_UP);
    // 0.5 s times 60 frames a second is frame 30.
    EXPECT_EQ(events[1].frame, 30);
    EXPECT_EQ(events[1].action, ScriptAction::Release);
    EXPECT_EQ(events[2].frame, 60) << "1.0083 s is frame 60.498, which rounds down";
    EXPECT_EQ(events[2].action, ScriptAction::Tap);
    // "key:" takes a key's own name, while a bare word goes through the table; both ways lead to
    // left Ctrl here.
    EXPECT_EQ(As<ScriptKey>(events[2]).key, SDLK_LCTRL);
    EXPECT_EQ(As<ScriptPadButton>(events[3]).button, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(As<ScriptPadAxis>(events[4]).axis, SDL_CONTROLLER_AXIS_LEFTX);
    EXPECT_EQ(As<ScriptPadAxis>(events[4]).value, -0.75f);
    EXPECT_EQ(As<ScriptTouch>(events[5]).point, Vec2(960, 540));
    // 3.25 * 60 = 195.
    EXPECT_EQ(events[6].frame, 195);
    EXPECT_EQ(As<ScriptMouse>(events[6]).point, Vec2(0, 1080));
    EXPECT_EQ(As<ScriptKey>(events[7]).key, SDLK_HASH) << "a # inside a word is not a comment";
    EXPECT_EQ(events[7].line, 10);
}

TEST(InputScriptTest, TimesRoundToTheNearestFrame) {
    // The pairs sit on both sides of the half: 0.0083 * 60 = 0.498 gives 0 and 0.0084 * 60 = 0.504
    // gives 1. An exact half goes up: 0.025 * 60 = 1.5 gives 2.
    const std::vector<std::pair<const char*, int64_t>> cases = {
        {"0", 0},     {"0.0083", 0}, {"0.0084", 1},  {"0.016667", 1},
        {"0.025", 2}, {"10", 600},   {"90.5", 5430}, {"1e1", 600},
    };
    for (auto [time, frame] : cases) {
        InputScript script = InputScript::Parse(std::string(time) + " tap jump", "t.txt", GameKeys());
        ASSERT_TRUE(script.Ok()) << time;
        EXPECT_EQ(script.Events()[0].frame, frame) << time;
    }
}

struct MalformedCase {
    const char* line;
    const char* message; // the start of the error's message
};

TEST(InputScriptTest, MalformedLineIsAnErrorNamingFileAndLine) {
    // The cases go through a line from left to right: missing parts, time, action, then control.
    // Words are matched with their case, so "Jump" is unknown although "jump" is in the table.
    // Ranges depend on the axis: a stick takes -1 to 1, a trigger only 0 to 1.
    const std::vector<MalformedCase> cases = {
        {"1 press", "expected '<seconds> <press|release|tap> <control>'"},
        {"jump", "expected '<seconds>"},
        {"soon tap jump", "bad time 'soon'"},
        {"-1 tap jump", "bad time '-1'"},
        {"nan tap jump", "bad time 'nan'"},
        {"1e9 tap jump", "bad time '1e9'"},
        {"1s tap jump", "bad time '1s'"},
        {"1 hold jump", "unknown action 'hold'"},
        {"1 tap fly", "unknown control 'fly'"},
        {"1 tap Jump", "unknown control 'Jump'"},
        {"1 tap key:Nope", "unknown key 'Nope'"},
        {"1 tap key:", "unknown key ''"},
        {"1 tap pad:z", "unknown pad button 'z'"},
        {"1 tap axis:leftx", "axis 'leftx' needs a value from -1 to 1"},
        {"1 tap axis:leftx=2", "axis 'leftx' needs a value from -1 to 1"},
        {"1 tap axis:lefttrigger=-0.5", "axis 'lefttrigger' needs a value from 0 to 1"},
        {"1 tap axis:sideways=1", "unknown axis 'sideways'"},
        {"1 tap touch:2000,10", "bad point '2000,10'"},
        {"1 tap touch:10", "bad point '10'"},
        {"1 tap mouse:a,b", "bad point 'a,b'"},
        {"1 tap joystick:1", "unknown control kind 'joystick'"},
    };
    for (const MalformedCase& c : cases) {
        // Puts the bad line fourth, after a comment, a good line and a blank one, with another
        // good line behind it. This tests the line number and shows that good neighbours add no
        // errors.
        std::string text = std::string("# header\n0 tap jump\n\n") + c.line + "\n5 tap attack\n";
        InputScript script = InputScript::Parse(text, "bad.txt", GameKeys());
        ASSERT_EQ(script.Errors().size(), 1u) << c.line;
        const InputScriptError& error = script.Errors()[0];
        EXPECT_EQ(error.file, "bad.txt");
        EXPECT_EQ(error.line, 4) << c.line;
        // rfind with position 0 can match only at the start, so this asks whether the message
        // begins with the expected text.
        EXPECT_EQ(error.message.rfind(c.message, 0), 0u) << c.line << " gave: " << error.message;
        // The two good lines around the bad one would have given events; they are dropped with it.
        EXPECT_TRUE(script.Events().empty()) << "a script with errors must not be half played";
    }
}

TEST(InputScriptTest, MarksStartSectionsAndAMalformedMarkIsAnError) {
    // The second mark has extra spaces and a trailing comment, which must not end up in its name,
    // and no events after it.
    InputScript script =
        InputScript::Parse("0 tap jump\n@ level:level-forest-2\n1 tap jump\n@   screen:complete  # x\n",
                           "marks.txt", GameKeys());
    ASSERT_TRUE(script.Ok()) << script.Errors().front().Describe();
    EXPECT_EQ(script.Marks(), (std::vector<std::string>{"level:level-forest-2", "screen:complete"}));
    ASSERT_EQ(script.Events().size(), 2u);
    // Section 0 is what comes before the first mark, so an event's section is the number of marks
    // above it, not an index into Marks().
    EXPECT_EQ(script.Events()[0].section, 0);
    EXPECT_EQ(script.Events()[1].section, 1);
    EXPECT_EQ(script.Events()[1].frame, 60) << "a section's times count from its mark";

    // A mark needs exactly one word: the first text has none, the second has two.
    for (const char* bad : {"@\n", "@ two words\n"}) {
        InputScript broken = InputScript::Parse(bad, "marks.txt", GameKeys());
        ASSERT_EQ(broken.Errors().size(), 1u) << bad;
        EXPECT_EQ(broken.Errors()[0].line, 1);
        EXPECT_TRUE(broken.Marks().empty());
    }
}

TEST(InputScriptTest, EveryBadLineIsReportedInOrder) {
    InputScript script =
        InputScript::Parse("0 tap jump\n1 tap\n2 tap jump\n3 tapp jump\n", "two.txt", GameKeys());
    ASSERT_EQ(script.Errors().size(), 2u);
    EXPECT_EQ(script.Errors()[0].line, 2);
    EXPECT_EQ(script.Errors()[1].line, 4);
    EXPECT_EQ(script.Errors()[1].Describe(),
              "two.txt:4: unknown action 'tapp': expected press, release or tap");
}

TEST(InputScriptTest, MissingFileIsOneLoggedErrorNamingIt) {
    LogCapture log;
    Log::SetEchoToStderr(false);
    // Even the folder does not exist, so opening the file is bound to fail.
    std::string path = (std::filesystem::temp_directory_path() / "no-such-dir" / "run.txt").string();
    InputScript script = InputScript::Load(path, GameKeys());
    Log::SetEchoToStderr(true);
    ASSERT_EQ(script.Errors().size(), 1u);
    EXPECT_EQ(script.Errors()[0].file, path);
    // Load also writes its error to the log, so the path is checked there as well as in the
    // returned list.
    EXPECT_TRUE(log.Contains(LogLevel::Error, path));
}

// A script of garbage (50 MB of bad lines printed 8.7 million errors) reports the first hundred, then a
// count; each error quotes at most a short, escaped piece of its line.
TEST(InputScriptTest, AFloodOfBadLinesReportsAHundredAndACount) {
    // A control byte followed by a long run of text tests both the escaping and the cutting of
    // quoted input.
    std::string text = "2 tap \x01" + std::string(1000, 'y') + "\n";
    for (int i = 0; i < 5000; ++i)
        text += "1 tapp " + std::string(500, 'x') + "\n";
    InputScript script = InputScript::Parse(text, "flood.txt", GameKeys());
    // There are 5001 bad lines: this first one and the 5000 from the loop. A hundred are listed
    // and one last entry counts the other 4901.
    ASSERT_EQ(script.Errors().size(), 101u);
    EXPECT_EQ(script.Errors()[99].line, 100);
    EXPECT_EQ(script.Errors()[100].Describe(), "flood.txt: 4901 more errors not shown");
    // Includes the closing count. The lines themselves are over 500 characters long, so the limit
    // of 200 holds only if the quoted part is cut.
    for (const InputScriptError& error : script.Errors())
        EXPECT_LT(error.Describe().size(), 200u) << error.Describe();
    // The doubled backslash makes this look for the four visible characters \x01, not for the byte
    // itself.
    EXPECT_NE(script.Errors()[0].message.find("\\x01yyy"), std::string::npos) << script.Errors()[0].message;
}

// Only a regular file of at most 16 MB is read as a script: /dev/zero once grew the game to 23 GB.
TEST(InputScriptTest, ADeviceOrAnOversizedFileIsOneErrorAndNothingRead) {
    // The process id in the name keeps test runs going on at the same time from sharing a file.
    const std::filesystem::path big = std::filesystem::temp_directory_path() /
                                      ("hogfront-big-script-" + std::to_string(::getpid()) + ".txt");
    { std::ofstream(big) << "0 tap jump\n"; }
    // 17u << 20 is 17 MB, just over the limit. The file still begins with a valid line, so an
    // empty event list shows that none of it was used.
    std::filesystem::resize_file(big, 17u << 20); // sparse: no disk is used
    struct Case {
        std::string path;
        const char* why;
    };
    // The device has no end to read to, so it must be refused for what it is; the large file is
    // refused for its size.
    const std::vector<Case> cases = {{"/dev/zero", "not a regular file"},
                                     {big.string(), "larger than the 16 MB allowed"}};
    Log::SetEchoToStderr(false);
    for (const Case& c : cases) {
        LogCapture log;
        InputScript script = InputScript::Load(c.path, GameKeys());
        ASSERT_EQ(script.Errors().size(), 1u) << c.path;
        EXPECT_NE(script.Errors()[0].message.find(c.why), std::string::npos) << script.Errors()[0].message;
        EXPECT_TRUE(script.Events().empty());
    }
    Log::SetEchoToStderr(true);
    std::filesystem::remove(big);
}

} // namespace
