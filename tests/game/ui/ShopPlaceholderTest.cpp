#include "LevelScreensRig.h"

namespace {

using level_screens_rig::LevelScreensTest;

// The press that opened the shop must not close it; a later one goes back to the main menu.
TEST_F(LevelScreensTest, TheShopStandInReturnsToTheMainMenuOnALaterPress) {
    Boot();
    engine->scenes().LoadScene("Shop");
    Frames(1);
    ASSERT_EQ(Scene(), "Shop");
    Tap(SDLK_RETURN);
    Frames(10);
    EXPECT_EQ(Scene(), "Shop");
    Frames(30);
    Key(SDLK_SPACE, true);
    Frames(2);
    EXPECT_EQ(Scene(), "MainMenu");
}

} // namespace
