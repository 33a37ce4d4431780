// The table of logical names to keys that scripts read, as shipped and when broken.
#include "engine/input/LogicalKeyTable.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace eng;

namespace {

TEST(LogicalKeyTableTest, ShippedTableMapsTheTenNamesToTheirKeys) {
    LogCapture log;
    // Reads the real asset from disk, so editing the shipped file without updating the list below
    // fails this test.
    LogicalKeyTable table =
        LogicalKeyTable::Load(std::string(HOGFRONT_TEST_ASSETS) + "/" + LogicalKeyTable::RESOURCE_PATH);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // The first key of each is what a script presses, so recorded playthroughs keep their meaning.
    const std::vector<std::pair<std::string, std::vector<SDL_Keycode>>> expected = {
        {"submit", {SDLK_RETURN, SDLK_KP_ENTER}},
        {"back", {SDLK_ESCAPE, SDLK_BACKSPACE}},
        {"extra", {SDLK_DELETE}},
        {"pause", {SDLK_ESCAPE, SDLK_p}},
        {"jump", {SDLK_UP, SDLK_SPACE, SDLK_w, SDLK_z}},
        {"attack", {SDLK_LCTRL, SDLK_x}},
        {"up", {SDLK_UP, SDLK_w}},
        {"down", {SDLK_DOWN, SDLK_s}},
        {"left", {SDLK_LEFT, SDLK_a}},
        {"right", {SDLK_RIGHT, SDLK_d}},
    };
    // The loop below only looks up names it expects. Comparing the sizes is what catches an extra
    // name in the shipped file.
    EXPECT_EQ(table.Size(), expected.size());
    for (const auto& [name, keys] : expected) {
        // Comparing vectors also compares order, and order matters because Find returns the first
        // key of the list.
        EXPECT_EQ(table.FindAll(name), keys) << name;
        EXPECT_EQ(table.Find(name), keys.front()) << name;
    }
}

// The error is the expected start of the message, and usable is the number of names the table
// still holds after the problem.
struct BrokenTableCase {
    const char* text;
    const char* error;
    std::size_t usable;
};

TEST(LogicalKeyTableTest, ProblemsNameTheFileAndKeepWhatIsUsable) {
    // A bad key costs only itself. In ["Up", 3] the 3 is reported but "jump" keeps Up, so both
    // names remain; a name left without any key is dropped, giving 1. Text that does not parse or
    // is not an object gives 0.
    const std::vector<BrokenTableCase> cases = {
        {"{\n  \"jump\": \"Up\",\n  \"back\" \"Escape\"\n}", "keys.json:3: not valid JSON", 0},
        {"[\"Up\"]", "keys.json: expected an object", 0},
        {R"({"jump": "Up", "back": 27})", "keys.json: \"back\" must name a key as a string", 1},
        {R"({"jump": "Upp", "back": "Escape"})", "keys.json: \"jump\" names an unknown key \"Upp\"", 1},
        {R"({"jump": [], "back": "Escape"})", "keys.json: \"jump\" must name a key as a string", 1},
        {R"({"jump": ["Up", 3], "back": "Escape"})", "keys.json: \"jump\" must name a key as a string", 2},
        {R"({"jump": ["Upp", "W"], "back": "Escape"})", "keys.json: \"jump\" names an unknown key \"Upp\"",
         2},
    };
    for (const BrokenTableCase& c : cases) {
        std::vector<std::string> errors;
        LogicalKeyTable table = LogicalKeyTable::FromJson(c.text, "keys.json", errors);
        ASSERT_EQ(errors.size(), 1u) << c.text;
        // rfind with position 0 can only match at the start, so this is a prefix test, and the
        // message may go on with further detail.
        EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
        EXPECT_EQ(table.Size(), c.usable) << c.text;
    }
}

TEST(LogicalKeyTableTest, MissingFileIsALoggedErrorAndAnEmptyTable) {
    LogCapture log;
    Log::SetEchoToStderr(false);
    // The parent directory is not expected to exist either. The logged error must contain this
    // full path, so that the missing file can be found.
    std::string path = (std::filesystem::temp_directory_path() / "no-such-dir" / "LogicalKeys.json").string();
    LogicalKeyTable table = LogicalKeyTable::Load(path);
    Log::SetEchoToStderr(true);
    EXPECT_EQ(table.Size(), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, path));
}

} // namespace
