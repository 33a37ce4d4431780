// The two pad numberings: both put the bottom face button ("submit") first in line for the game's tables.
#include "engine/input/PadButtons.h"

#include <gtest/gtest.h>

#include <vector>

using namespace eng;

namespace {

// One row of a numbering. The control is a plain int because the column holds both SDL button
// constants and the PAD_ trigger constants.
struct NumberCase {
    int number;
    int control;
};

// Checks each row in both directions, so for the listed controls the two functions must be
// inverses of each other. It then probes just outside the range: the Xbox rows run from 0 to 9, so
// 10 and -1 must both give an empty optional.
void ExpectNumbering(PadKind kind, const std::vector<NumberCase>& numbering, int firstUnused) {
    for (const NumberCase& c : numbering) {
        // An empty optional never equals an int, so a number that has lost its control fails here
        // too.
        EXPECT_EQ(PadControlOfNumber(kind, c.number), c.control) << "button " << c.number;
        EXPECT_EQ(PadButtonNumber(kind, c.control), c.number) << "control " << c.control;
    }
    EXPECT_EQ(PadControlOfNumber(kind, firstUnused), std::nullopt);
    EXPECT_EQ(PadControlOfNumber(kind, -1), std::nullopt);
}

TEST(PadButtonsTest, XboxKindNumbersFromA) {
    ExpectNumbering(PadKind::Xbox,
                    {{0, SDL_CONTROLLER_BUTTON_A},
                     {1, SDL_CONTROLLER_BUTTON_B},
                     {2, SDL_CONTROLLER_BUTTON_X},
                     {3, SDL_CONTROLLER_BUTTON_Y},
                     {4, SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
                     {5, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
                     {6, SDL_CONTROLLER_BUTTON_BACK},
                     {7, SDL_CONTROLLER_BUTTON_START},
                     {8, SDL_CONTROLLER_BUTTON_LEFTSTICK},
                     {9, SDL_CONTROLLER_BUTTON_RIGHTSTICK}},
                    10);
    // The two directions report "none" differently: a control without a number gives -1, a number
    // without a control gives nullopt.
    EXPECT_EQ(PadButtonNumber(PadKind::Xbox, SDL_CONTROLLER_BUTTON_DPAD_UP), -1)
        << "the D-pad is read as axes";
    EXPECT_EQ(PadButtonNumber(PadKind::Xbox, PAD_LEFT_TRIGGER), -1);
}

// The triggers take 6 and 7 in this numbering, which pushes the later buttons back: Back is 6 on
// the Xbox kind but 8 here. A left trigger that has no number there is button 6 here, so a number
// means nothing without its kind.
TEST(PadButtonsTest, PlayStationKindNumbersFromSquareWithTriggersAsButtons) {
    // SDL names face buttons by position: Square is X, Cross is A, Circle is B, Triangle is Y.
    ExpectNumbering(PadKind::PlayStation,
                    {{0, SDL_CONTROLLER_BUTTON_X},
                     {1, SDL_CONTROLLER_BUTTON_A},
                     {2, SDL_CONTROLLER_BUTTON_B},
                     {3, SDL_CONTROLLER_BUTTON_Y},
                     {4, SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
                     {5, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
                     {6, PAD_LEFT_TRIGGER},
                     {7, PAD_RIGHT_TRIGGER},
                     {8, SDL_CONTROLLER_BUTTON_BACK},
                     {9, SDL_CONTROLLER_BUTTON_START},
                     {10, SDL_CONTROLLER_BUTTON_LEFTSTICK},
                     {11, SDL_CONTROLLER_BUTTON_RIGHTSTICK},
                     {12, SDL_CONTROLLER_BUTTON_GUIDE},
                     {13, SDL_CONTROLLER_BUTTON_TOUCHPAD}},
                    14);
}

// Xbox is the fallback kind. The Switch Pro, virtual and unknown types all land there, so a pad
// that SDL cannot identify still gets a usable numbering.
TEST(PadButtonsTest, OnlyPlayStationFamilyTypesUseTheirNumbering) {
    const std::vector<std::pair<SDL_GameControllerType, PadKind>> cases = {
        {SDL_CONTROLLER_TYPE_PS3, PadKind::PlayStation},
        {SDL_CONTROLLER_TYPE_PS4, PadKind::PlayStation},
        {SDL_CONTROLLER_TYPE_PS5, PadKind::PlayStation},
        {SDL_CONTROLLER_TYPE_XBOXONE, PadKind::Xbox},
        {SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO, PadKind::Xbox},
        {SDL_CONTROLLER_TYPE_VIRTUAL, PadKind::Xbox},
        {SDL_CONTROLLER_TYPE_UNKNOWN, PadKind::Xbox},
    };
    for (auto [type, kind] : cases)
        EXPECT_EQ(PadKindOf(type), kind) << "type " << int(type);
}

} // namespace
