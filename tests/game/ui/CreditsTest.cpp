// The credits scene, shipped as built: its music, its way back to the main menu on a key, a mouse or pad
// button or a touch (never on the key still held from opening it), and its endless ground and swaying
// figures.
#include "LevelScreensRig.h"

#include "engine/input/InputTestEvents.h"
#include "game/input/InputRig.h"

#include "game/cutscenes/CreditsGroundScript.h"
#include "game/cutscenes/CreditsUnitController.h"
#include "game/ui/CreditsController.h"

#include "game/audio/AudioController.h"

#include "engine/core/Transform.h"

#include <cmath>
#include <fstream>

namespace {

using level_screens_rig::LevelScreensTest;

// Opens the shipped credits scene and checks what it plays, what ends it and how its scenery
// moves. SetUp copies the scene and its music into the test's own asset root, and OpenCredits
// boots the game and loads the scene directly. Input is then given as raw events, and the name of
// the active scene tells whether the credits were left. The motion test reads positions frame by
// frame and compares them with the scene's own constants.
class CreditsTest : public LevelScreensTest {
protected:
    void SetUp() override {
        LevelScreensTest::SetUp();
        for (const char* file : {"Scenes/Credits.json", "Audio/Music/@Velmar Credits.ogg"}) {
            // Read as binary, because a text read could change bytes of the music on some
            // platforms. A missing file stops the setup and is named.
            std::ifstream in(std::filesystem::path(HOGFRONT_TEST_ASSETS) / file, std::ios::binary);
            ASSERT_TRUE(in) << file;
            std::stringstream bytes;
            bytes << in.rdbuf();
            root.Write(file, bytes.str());
        }
    }
    void OpenCredits() {
        Boot();
        engine->scenes().LoadScene("Credits");
        Frames(2);
        ASSERT_EQ(Scene(), "Credits");
    }
    enum class Press { Key, Mouse, Touch };
    // Sends only the press and never the release, so the credits have to react to the press
    // itself.
    void Give(Press press) {
        switch (press) {
        case Press::Key:
            Key(SDLK_x, true);
            break;
        case Press::Mouse:
            input->HandleEvent(input_test::MouseButtonEvent(SDL_BUTTON_LEFT, true, 50, 50));
            break;
        case Press::Touch:
            input->HandleEvent(input_test::FingerEvent(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
            break;
        }
    }
};

TEST_F(CreditsTest, TheCreditsPlayTheirMusicAndWaitForThePlayer) {
    ASSERT_NO_FATAL_FAILURE(OpenCredits());
    EXPECT_EQ(TakeSound("Audio/Music/@Velmar Credits"), 1) << "the credits' own music";
    // Two seconds at 60 frames a second without any input: the credits must not leave by
    // themselves.
    Frames(120);
    EXPECT_EQ(Scene(), "Credits");
}

TEST_F(CreditsTest, AKeyAMouseOrPadButtonOrATouchLeavesForTheMainMenu) {
    struct Case {
        const char* what;
        Press press;
    };
    for (const Case& c :
         {Case{"a key", Press::Key}, Case{"a mouse button", Press::Mouse}, Case{"a touch", Press::Touch}}) {
        // Names the case in any failure below, including one reported from inside OpenCredits.
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(OpenCredits());
        Give(c.press);
        Frames(3);
        EXPECT_EQ(Scene(), "MainMenu");
    }
}

TEST_F(CreditsTest, APadButtonLeavesForTheMainMenu) {
    input_rig::NamedPad pad("Test Pad");
    ASSERT_TRUE(pad.Attached()) << SDL_GetError();
    ASSERT_NO_FATAL_FAILURE(OpenCredits());
    pad.SetButton(SDL_CONTROLLER_BUTTON_B, true);
    Frames(3);
    pad.SetButton(SDL_CONTROLLER_BUTTON_B, false);
    Frames(2);
    EXPECT_EQ(Scene(), "MainMenu");
}

TEST_F(CreditsTest, TheKeyStillHeldFromOpeningThemDoesNotLeave) {
    Boot();
    // The key goes down before the credits are loaded and stays down for 30 frames there. Neither
    // the hold nor the release may count; only the fresh press at the end leaves.
    Key(SDLK_RETURN, true);
    Frames(1);
    engine->scenes().LoadScene("Credits");
    Frames(30);
    EXPECT_EQ(Scene(), "Credits") << "held, not pressed again";
    Key(SDLK_RETURN, false);
    Frames(2);
    EXPECT_EQ(Scene(), "Credits");
    Key(SDLK_RETURN, true);
    Frames(3);
    EXPECT_EQ(Scene(), "MainMenu");
}

TEST_F(CreditsTest, TheGroundSlidesFromSixteenToMinusSixteenAndWrapsAndTheFiguresSwayOutOfStep) {
    ASSERT_NO_FATAL_FAILURE(OpenCredits());
    auto* ground = engine->world().FindObjectOfType<game::CreditsGroundScript>();
    ASSERT_NE(ground, nullptr);
    // Two frames after the load the strip has barely moved from 16: at 5 units a second that is
    // about 0.17, so it stands near 15.83.
    float last = ground->transform().LocalPosition().x;
    EXPECT_LT(last, 16);
    EXPECT_GT(last, 15);
    int jumps = 0;
    // Past two whole slides: the strip falls at 5 units a second and jumps back once per slide.
    for (int i = 0; i < 60 * 14; ++i) {
        Frames(1);
        const float x = ground->transform().LocalPosition().x;
        ASSERT_GE(x, -16.0f);
        ASSERT_LE(x, 16.0f);
        // The strip only ever moves left, so a larger x can only be the jump back. Otherwise the
        // step must be one frame's worth, 5/60 or about 0.083.
        if (x > last)
            ++jumps;
        else
            EXPECT_NEAR(last - x, 5.0f / 60, 1e-3f);
        last = x;
    }
    // One slide of 32 units at 5 a second takes 6.4 seconds. In 14 seconds the jumps fall at about
    // 6.4 and 12.8, and the third would come only at 19.2.
    EXPECT_EQ(jumps, 2);
    EXPECT_LT(ground->phase, game::CreditsGroundScript::SPAN / game::CreditsGroundScript::SPEED) << "wrapped";
    // XAt turns seconds into a position: 16 at the start, and 16 - 5 = 11 after one second.
    EXPECT_FLOAT_EQ(game::CreditsGroundScript::XAt(0), 16);
    EXPECT_FLOAT_EQ(game::CreditsGroundScript::XAt(1), 11);
    EXPECT_FLOAT_EQ(game::CreditsGroundScript::XAt(7), 13); // 35 mod 32 = 3

    std::vector<game::CreditsUnitController*> units =
        engine->world().FindObjectsOfType<game::CreditsUnitController>();
    ASSERT_GE(units.size(), 2u);
    bool apart = false;
    for (game::CreditsUnitController* u : units) {
        // Measured from each figure's own starting place, so figures standing apart can be
        // compared by their sway alone.
        const float offset = u->transform().LocalPosition().x - u->startPos.x;
        EXPECT_LE(std::fabs(offset), game::CreditsUnitController::SWAY + 1e-4f);
        EXPECT_LT(u->phase, 2 * 3.14159265f + 1e-3f) << "the phase wraps";
        // The first figure compared with itself gives 0, so it takes a second one with a different
        // offset to set the flag.
        const float first = units[0]->transform().LocalPosition().x - units[0]->startPos.x;
        apart = apart || std::fabs(offset - first) > 0.01f;
    }
    EXPECT_TRUE(apart) << "each figure has a phase of its own";
}

} // namespace
