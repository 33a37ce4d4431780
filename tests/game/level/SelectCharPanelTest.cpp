// The choice panel of the in-level display: its buttons drive the spawner, it shows the hint that fits the
// level and the way the player plays, and on the phone a level with a single character needs no choice.
#include "game/level/LevelFlowFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ui/UIController.h"
#include "game/ui/UISelectChar.h"
#include "tests/engine/input/InputTestEvents.h"
#include "tests/game/input/InputRig.h"

namespace {

using game::PlayerSpawner;

// Builds a small display with four hint objects and an inactive phone part, then lets each test
// play a level and read the panel and the spawner. Input takes the path it takes in the game: keys
// and touches go in through Event, and pad events are pumped from SDL's queue first. A frame must
// run before their effect can be read. Play starts a level and EndEngine ends the run, so the
// tests that loop over levels or directions end each round before the next begins.
class SelectCharPanelTest : public LevelFlowTest {
protected:
    // The base setup goes first, and level-one is then added with Gorvan alone, next to level-a
    // where there is a choice between characters.
    void SetUp() override {
        LevelFlowTest::SetUp();
        WriteLevel("level-one", "", R"(["Characters/Gorvan"])");
        // Mobile starts inactive, so a level with one character keeps its choice open, and its
        // hints readable, until a test switches that object on.
        WriteScene("Game", R"({"name": "UI", "components": [{"type": "UIController"}], "children": [
            {"name": "SelectChar",
             "components": [{"type": "UISelectChar", "hint": "SelectChar/Hint",
                             "hintNoSelect": "SelectChar/HintNoSelect", "hintMobile": "SelectChar/HintMobile",
                             "hintNoSelectMobile": "SelectChar/HintNoSelectMobile"}],
             "children": [{"name": "Hint"}, {"name": "HintNoSelect"}, {"name": "HintMobile"},
                          {"name": "HintNoSelectMobile"},
                          {"name": "Mobile", "active": false, "components": [{"type": "MobileCharSelect"}]}]}]},
            {"name": "Camera", "components": [{"type": "CameraController", "speed": 0}]})");
    }
    // The hint objects shown, by name.
    std::string ShownHints() {
        // Names are joined with a space, so two hints shown at once give "Hint HintMobile" and
        // fail a comparison with either one. No hint shown gives an empty string.
        std::string shown;
        for (const char* name : {"Hint", "HintNoSelect", "HintMobile", "HintNoSelectMobile"}) {
            eng::Transform* t =
                engine->world().Find("UI")->transform().Find(std::string("SelectChar/") + name);
            // A hint that isn't found counts as not shown, so a wrong path fails the comparison
            // and not the lookup.
            if (t && t->gameObject()->ActiveSelf()) shown += (shown.empty() ? "" : " ") + std::string(name);
        }
        return shown;
    }
    game::UISelectChar* Panel() { return engine->world().FindObjectOfType<game::UISelectChar>(); }
    // Dereferenced without a check: a level must be playing when this is called.
    PlayerSpawner& Spawner() { return *game::LevelController::Instance()->PlayerSpawner(); }
    // What the platform loop hands the input: a pad plugged in or pressed arrives as SDL's events.
    void PumpSdl() {
        SDL_Event event;
        // Empties the whole queue, so one call delivers everything SDL has queued so far, in
        // order.
        while (SDL_PollEvent(&event))
            Event(event);
    }
    void Touch(bool down) {
        Event(input_test::FingerEvent(down ? SDL_FINGERDOWN : SDL_FINGERUP, 1, 0.5f, 0.5f));
    }
};

TEST_F(SelectCharPanelTest, ShowsTheHintThatFitsTheLevelAndTheWayThePlayerPlays) {
    struct Case {
        const char* level;
        const char* keys;  // shown while keys are used
        const char* phone; // shown once the screen is touched
    } cases[] = {{"level-a", "Hint", "HintMobile"}, {"level-one", "HintNoSelect", "HintNoSelectMobile"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Play(c.level);
        ASSERT_NE(Panel(), nullptr);
        EXPECT_TRUE(Panel()->inited);
        EXPECT_EQ(ShownHints(), c.keys);
        // A frame runs between down and up, so the input sees a finger held and then lifted, not
        // both in one step.
        Touch(true);
        Frames(1);
        Touch(false);
        Frames(1);
        EXPECT_EQ(ShownHints(), c.phone) << "lifting the finger changes nothing";
        // The key is held for one frame and let go after it. The hints are read with no further
        // frame, so they must have changed while the key was down.
        Event(input_test::KeyEvent(SDLK_LCTRL, true));
        Frames(1);
        Event(input_test::KeyEvent(SDLK_LCTRL, false));
        EXPECT_EQ(ShownHints(), c.keys) << "a key brings the desktop's hints back";
        EndEngine();
    }
}

// The engine is ended between the two plays, so the memory of the touch has to live somewhere that
// outlasts it.
TEST_F(SelectCharPanelTest, APhonePlayerKeepsThePhoneHintsAfterARestart) {
    Play("level-a");
    Touch(true);
    Frames(1);
    Touch(false);
    Frames(1);
    ASSERT_EQ(ShownHints(), "HintMobile");
    EndEngine();
    Play("level-a");
    EXPECT_EQ(ShownHints(), "HintMobile") << "no new touch is needed after a restart";
}

TEST_F(SelectCharPanelTest, ItsButtonsCycleAndTakeTheCharacter) {
    Play("level-a");
    ASSERT_EQ(context.level.lastChar, "Characters/Marvik");
    Panel()->NextChar();
    // Two frames let the switch finish. Without them the next button would fall into a running
    // switch and be ignored.
    Frames(2);
    EXPECT_EQ(context.level.lastChar, "Characters/Gorvan");
    Panel()->PrevChar();
    Frames(2);
    EXPECT_EQ(context.level.lastChar, "Characters/Marvik");
    EXPECT_TRUE(game::Game::Instance()->IsPause()) << "the choice holds the game";
    // The buttons are not read while a switch runs.
    Spawner().NextChar();
    // Both calls come before a frame has run, so the spawner's switch is still under way. Had
    // SelectChar been taken the choice would be over, and had NextChar been taken the level would
    // have moved on past Gorvan.
    Panel()->SelectChar();
    Panel()->NextChar();
    Frames(2);
    EXPECT_EQ(context.level.lastChar, "Characters/Gorvan") << "one switch";
    EXPECT_TRUE(Spawner().isSelectChar) << "the choice is open again, not ended";
    // The same call as before, now with no switch running: it ends the choice, lifts the pause and
    // leaves time at its normal rate.
    Panel()->SelectChar();
    EXPECT_FALSE(Spawner().isSelectChar);
    EXPECT_FALSE(game::Game::Instance()->IsPause());
    EXPECT_FLOAT_EQ(eng::Time::timeScale(services()), 1);
}

TEST_F(SelectCharPanelTest, TheDPadOfAPadJustPluggedInEndsTheChoice) {
    for (SDL_GameControllerButton direction :
         {SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT}) {
        SCOPED_TRACE(int(direction));
        Play("level-a");
        // The input facade's step, as the game's start scene carries it.
        engine->world().CreateObject("Input")->AddComponent<game::InputControllerStep>();
        // Made after the level has started, and gone at the end of each round, so each direction
        // is tried on a newly plugged in pad.
        input_rig::NamedPad pad("Fresh Pad");
        ASSERT_TRUE(pad.Attached()) << SDL_GetError();
        PumpSdl();
        Frames(2);
        // Plugging in must not count as a press: the choice is still open after the pad's arrival
        // has been handled.
        ASSERT_TRUE(Spawner().isSelectChar);
        pad.SetButton(direction, true);
        PumpSdl();
        Frames(2);
        EXPECT_FALSE(Spawner().isSelectChar) << "the pad had pressed nothing before";
        // The release is delivered while the engine still runs, so the next direction does not
        // begin with a button held.
        pad.SetButton(direction, false);
        PumpSdl();
        EndEngine();
        PumpSdl();
    }
}

TEST_F(SelectCharPanelTest, OnThePhoneASingleCharacterEndsTheChoiceByItself) {
    for (const char* level : {"level-a", "level-one"}) {
        SCOPED_TRACE(level);
        Play(level);
        // Switching the phone part on is what makes a single character end the choice. In level-a
        // the same step has to leave the choice open.
        engine->world().Find("UI")->transform().Find("SelectChar/Mobile")->gameObject()->SetActive(true);
        Frames(2);
        EXPECT_EQ(Spawner().isSelectChar, std::string(level) == "level-a");
        EndEngine();
    }
}

} // namespace
