// Key names: SDL keyboard names and the numbered pad button names.
#include "engine/input/KeyName.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace eng;

namespace {

// Runs a table of names through ParseKeyName and compares the whole query, or checks that there is
// none. Fields that a kind of name does not use must stay at the defaults given here.
struct NameCase {
    std::string name;
    std::optional<KeyQuery::Source> source; // nothing: the name is refused
    int pad = -1;
    int button = -1;
    SDL_Keycode key = SDLK_UNKNOWN;
};

TEST(KeyNameTest, ParsesKeyboardAndPadNamesAndRefusesTheRest) {
    using S = KeyQuery::Source;
    // Pads count from 1 in names but from 0 in the query, so "joystick 3 button 13" gives pad 2,
    // button 13. The last row passes an explicit length to keep its embedded NUL; read as a C
    // string it would be just "A", a valid key.
    const std::vector<NameCase> cases = {
        {"Return", S::Keyboard, -1, -1, SDLK_RETURN},
        {"Left Ctrl", S::Keyboard, -1, -1, SDLK_LCTRL},
        {"d", S::Keyboard, -1, -1, SDLK_d},
        {"joystick button 0", S::AnyPad, -1, 0},
        {"joystick button 19", S::AnyPad, -1, 19},
        {"joystick 1 button 0", S::Pad, 0, 0},
        {"joystick 3 button 13", S::Pad, 2, 13},
        {"joystick button 20", std::nullopt},
        {"joystick 0 button 1", std::nullopt},
        {"joystick 17 button 1", std::nullopt},
        {"joystick button", std::nullopt},
        {"joystick 1button 0", std::nullopt},
        {"joystick button 1 ", std::nullopt},
        {"joystick button -1", std::nullopt},
        {"", std::nullopt},
        {"Retrun", std::nullopt},
        {std::string("A\0B", 3), std::nullopt},
    };
    for (const NameCase& c : cases) {
        std::optional<KeyQuery> query = ParseKeyName(c.name);
        ASSERT_EQ(query.has_value(), c.source.has_value()) << "'" << c.name << "'";
        // The ASSERT above has shown that both sides are set or both empty, so past this line
        // c.source can be dereferenced.
        if (!query) continue;
        EXPECT_EQ(query->source, *c.source) << c.name;
        EXPECT_EQ(query->pad, c.pad) << c.name;
        EXPECT_EQ(query->button, c.button) << c.name;
        EXPECT_EQ(query->key, c.key) << c.name;
    }
}

} // namespace
