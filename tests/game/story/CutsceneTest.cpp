// The cutscene framework over a small level of the test's own: what it switches off and hands back, the run's
// status of the scene, the pause key refused while a scene or a dialog holds the input, a refused dialog that
// goes on to its end handler, the skip, and the intro that plays only when a new game asked for it.

#include "game/level/LevelFlowFixture.h"

#include "engine/anim/AnimTypes.h"
#include "engine/core/TypeRegistry.h"
#include "game/cutscenes/CutsceneState.h"
#include "game/story/CutsceneIntro.h"
#include "game/story/CutsceneOutro.h"
#include "game/ui/DialogController.h"
#include "game/ui/UIController.h"
#include "tests/engine/input/InputTestEvents.h"

namespace {

using game::CutsceneIntro;
using game::InputController;

// Runs the cutscene framework through whole games on a level written by the fixture. SetUp writes
// the level, NewGame starts it with the intro asked for, and the lookups find the scene and the
// objects it switches off below the level controller. The tests move a scene on by sending its
// object the named operations, such as OnFinish, or by holding a real key or finger. They then
// read the result from the objects' active state, the input listener, the shared cutscene status
// and the pause. Frames must pass after a load or a removal before its effect can be checked.
class CutsceneTest : public LevelFlowTest {
protected:
    // The base fixture comes first, since the level is written with its help. The animation types
    // must be registered before a game loads the level, because the template names an Animator
    // that is created by its type name.
    void SetUp() override {
        LevelFlowTest::SetUp();
        eng::RegisterAnimTypes();
        // Three things the scene must switch off: a hero, the choice screen and a change marker.
        WriteLevelTemplate(
            "level-a", "LevelController", "",
            R"({"name": "Hero", "tag": "Player"}, {"name": "SelectChar"}, {"name": "Sign Container"},
                              {"name": "Marker", "components": [{"type": "ChangeMarker"}]},
                              {"name": "Intro", "components": [{"type": "Animator"},
                                  {"type": "CutsceneIntro", "dialog1": "SO/Dialogs/none"}]})");
    }
    // Looks the object up afresh on each call, below the current level controller, so it stays
    // right after a restart has replaced the level. Null means no level or no such object, which
    // lets a test prove a removal by comparing with null.
    eng::GameObject* Object(const std::string& path) {
        game::LevelController* level = game::LevelController::Instance();
        if (!level) return nullptr;
        eng::Transform* t = level->gameObject()->transform().Find(path);
        return t ? t->gameObject() : nullptr;
    }
    // Null both when the object is gone and when it has no CutsceneIntro, so a test asserts on the
    // result before using it.
    CutsceneIntro* Intro() {
        eng::GameObject* o = Object("Intro");
        return o ? o->GetComponent<CutsceneIntro>() : nullptr;
    }
    // A new game: the first level with the intro asked for.
    void NewGame() {
        // Boots only when no game runs yet. A test may therefore call this several times, and each
        // call begins a new game inside the same one.
        game::Game* game = game::Game::Instance() ? game::Game::Instance() : Boot();
        game->StartNewGame(0);
        Frames(3);
        // A fatal assertion in a helper leaves only the helper, not the test that called it. The
        // callers therefore still check Intro() themselves.
        ASSERT_NE(game::LevelController::Instance(), nullptr) << engine->scenes().ActiveSceneName();
    }
    // A frame runs after each half of the press, so the game sees the key go down and come up in
    // different frames.
    void Key(SDL_Keycode key) {
        Event(input_test::KeyEvent(key, true));
        Frames(1);
        Event(input_test::KeyEvent(key, false));
        Frames(1);
    }
    static std::string Listener() { return InputController::State().listener; }
};

TEST_F(CutsceneTest, ARunningSceneSwitchesOffHeroChoiceAndMarkerAndItsFinishHandsThemBack) {
    NewGame();
    CutsceneIntro* intro = Intro();
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->inProgress);
    // The lookup by name still finds all four while they are off: the scene deactivates them and
    // does not destroy them.
    for (const char* name : {"Hero", "SelectChar", "Marker", "Sign Container"})
        EXPECT_FALSE(Object(name)->ActiveSelf()) << name << " is still on while the scene runs";
    // The listener is a name held as a string, and "null" is the name for nobody, not a null
    // pointer.
    EXPECT_EQ(Listener(), "null");
    EXPECT_EQ(context.cutscenes.runningName, "Intro") << "the status line names the running scene";

    // One of them goes during the scene: the finish skips it and brings back the rest.
    engine->world().Destroy(Object("Marker"));
    // The marker has to be gone before the finish goes through what the scene switched off.
    Frames(1);
    eng::SendOp(intro->gameObject(), "OnFinish");
    Frames(1);
    EXPECT_TRUE(Object("Hero")->ActiveSelf());
    EXPECT_TRUE(Object("SelectChar")->ActiveSelf());
    EXPECT_TRUE(Object("Sign Container")->ActiveSelf());
    EXPECT_EQ(Object("Intro"), nullptr) << "the intro removes itself";
    EXPECT_EQ(Listener(), "player");
    EXPECT_FALSE(context.cutscenes.running) << "no scene runs any more";
}

TEST_F(CutsceneTest, AFinishedSceneDoesNotStartAgain) {
    NewGame();
    CutsceneIntro* intro = Intro();
    ASSERT_NE(intro, nullptr);
    // The finish is called directly here, and the intro has to outlive it: the test goes on to
    // start it again and reads its state two frames later.
    intro->FinishCutscene(false);
    intro->OnStart();
    Frames(2);
    EXPECT_FALSE(intro->inProgress) << "a second start (a trigger entered again) is ignored";
    EXPECT_TRUE(Object("Hero")->ActiveSelf());
}

TEST_F(CutsceneTest, ARefusedDialogGoesOnToItsEndHandler) {
    NewGame();
    CutsceneIntro* intro = Intro();
    ASSERT_NE(intro, nullptr);
    // The test's level has no dialog controller template and no such dialog: the display refuses it.
    eng::SendOp(intro->gameObject(), "OnDialog1Start");
    EXPECT_TRUE(CutsceneIntro::Showed()) << "the first dialog began: a restart skips the intro";
    EXPECT_EQ(intro->animator->CurrentState(), "") << "the request is taken at the animator's next step";
    EXPECT_EQ(Listener(), "null") << "between dialogs the input belongs to nobody";
    // The end handler ran: the restart below finds the flag set and the intro gone.
    game::Game::Instance()->RestartLevel();
    Frames(3);
    EXPECT_EQ(Object("Intro"), nullptr) << "a restart after the first dialog began skips the intro";
}

TEST_F(CutsceneTest, ThePauseKeyIsRefusedWhileASceneOrADialogHoldsTheInput) {
    NewGame();
    game::Game* game = game::Game::Instance();
    // Ends the hero choice, and the next line ends the intro. With both out of the way the game is
    // in plain play, and only the listener set below can refuse the key.
    game::LevelController::Instance()->PlayerSpawner()->OnCharSelected();
    eng::SendOp(Intro()->gameObject(), "OnFinish");
    Frames(1);
    ASSERT_FALSE(game->IsPause());
    // The names are written straight into the input state, without a real scene or dialog, so the
    // refusal is shown to depend on the listener alone.
    for (const char* held : {"null", "dialog"}) {
        InputController::State().listener = held;
        Key(SDLK_ESCAPE);
        EXPECT_FALSE(game->IsPause()) << "paused while the listener is " << held;
        EXPECT_EQ(Listener(), held) << "the pause must not take the input";
    }
    // The counter-check: with the same key and the player listening, the pause opens. Without it
    // the refusals above would also pass if the key never reached the game.
    InputController::State().listener = "player";
    Key(SDLK_ESCAPE);
    EXPECT_TRUE(game->IsPause()) << "in play the key pauses as before";
}

TEST_F(CutsceneTest, HoldingSubmitBackOrAFingerSkipsTheSceneAQuickTapDoesNot) {
    struct Way {
        const char* name;
        SDL_Event down, up;
    };
    // Each way pairs the press and the release of one and the same key or finger, so the release
    // ends the hold that the press began.
    const Way ways[] = {
        {"submit", input_test::KeyEvent(SDLK_RETURN, true), input_test::KeyEvent(SDLK_RETURN, false)},
        {"back", input_test::KeyEvent(SDLK_ESCAPE, true), input_test::KeyEvent(SDLK_ESCAPE, false)},
        {"a finger", input_test::FingerEvent(SDL_FINGERDOWN, 1, 0.5f, 0.5f),
         input_test::FingerEvent(SDL_FINGERUP, 1, 0.5f, 0.5f)},
    };
    // Turns the hold time into frames at 60 a second, cut to a whole number. A hold of 0.5
    // seconds, for example, would give 30: the tap below then lasts 15 frames and the real hold
    // 32.
    const int hold = static_cast<int>(game::CutsceneBase::SKIP_HOLD * 60);
    for (const Way& way : ways) {
        // A skip removes the intro, so each way needs a new game to have a scene to skip.
        NewGame();
        Event(way.down);
        Frames(hold / 2);
        Event(way.up);
        // Waiting a full hold time after the release shows that the count stops when the key is
        // let go and does not run on to a skip.
        Frames(hold);
        ASSERT_NE(Intro(), nullptr) << way.name << ": let go early is not a skip";
        EXPECT_TRUE(Intro()->inProgress) << way.name;
        // Escape is also the pause key, so a short tap of it could open the pause menu. That would
        // show as a paused game with the menu listening, hence the two conditions together.
        EXPECT_FALSE(game::Game::Instance()->IsPause() && Listener() == "menu")
            << way.name << " opened the pause";
        Event(way.down);
        // The two frames on top cover the fraction cut off above and the frame in which the press
        // is first noticed.
        Frames(hold + 2);
        Event(way.up);
        Frames(1);
        EXPECT_EQ(Object("Intro"), nullptr)
            << way.name << ": held for a moment, the scene ends as its finish does";
        EXPECT_TRUE(CutsceneIntro::Showed()) << way.name;
        EXPECT_TRUE(Object("Hero")->ActiveSelf()) << way.name;
    }
}

TEST_F(CutsceneTest, TheIntroPlaysOnANewGameButNotFromTheLevelSelection) {
    Play("level-a"); // as the level selection starts it
    // Without a new game's request the intro is gone and the hero was handed back or never
    // switched off, so play can begin at once.
    EXPECT_EQ(Object("Intro"), nullptr);
    EXPECT_TRUE(Object("Hero")->ActiveSelf());
    NewGame();
    ASSERT_NE(Intro(), nullptr);
    EXPECT_TRUE(Intro()->inProgress);
    // The end of a pass starts the next one at the first level: the intro again.
    Record().stage = 1;
    game::Game::Instance()->FinishStage();
    Frames(3);
    ASSERT_NE(Intro(), nullptr) << "the next pass opens with the intro";
    EXPECT_TRUE(Intro()->inProgress);
}

TEST_F(CutsceneTest, TheSecondPassPlaysTheAlternativeDialogs) {
    // Unlike the other tests, this one needs a dialog that is really shown, so it supplies the
    // controller's template and two dialogs. Their speaker has no file, which does not keep a
    // dialog from showing.
    root.Write("UI/Dialog Controller.json",
               R"({"name": "Dialog Controller", "components": [{"type": "DialogController"}]})");
    for (const char* name : {"first", "alt"})
        root.Write(std::string("SO/Dialogs/") + name + ".json",
                   R"({"type": "DialogSO", "character": ["SO/Characters/Nobody"], "text": ["line"]})");
    // Replaces the level from SetUp before any game has loaded it. The intro now has both a first
    // dialog and its alternative to choose from.
    WriteLevelTemplate("level-a", "LevelController", "",
                       R"({"name": "Intro", "components": [{"type": "Animator"},
                           {"type": "CutsceneIntro", "dialog1": "SO/Dialogs/first", "altDialog1": "SO/Dialogs/alt"}]})");
    for (int stage : {0, 1}) {
        // The dialog shown last is refused, so it is forgotten here and no round depends on the
        // one before.
        context.ui.lastShowedDialog.reset();
        NewGame();
        // Set after the level has loaded and before the dialog starts: the choice is made when the
        // dialog begins. Stage 0 gives "first", stage 1 gives "alt".
        Record().stage = stage;
        eng::SendOp(Intro()->gameObject(), "OnDialog1Start");
        game::DialogController* dialog = game::UIController::instance()->DialogUI();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->dialog);
        EXPECT_EQ(dialog->dialog->name, stage == 0 ? "first" : "alt") << "stage " << stage;
        EXPECT_EQ(Listener(), "dialog");
    }
}

TEST_F(CutsceneTest, TheOutroReachesTheGamesEndAndLoadsTheCreditsEvenFromAPause) {
    // An empty scene is enough, but it must exist for the load at the end to have something to
    // open.
    WriteScene("Credits", "");
    WriteLevelTemplate(
        "level-b", "LevelController", "",
        R"({"name": "Outro", "components": [{"type": "Animator"}, {"type": "CutsceneOutro"}]})");
    Play("level-b");
    eng::GameObject* outro = Object("Outro");
    ASSERT_NE(outro, nullptr);
    EXPECT_EQ(context.cutscenes.runningName, "Outro");
    // Checked before the message as well, so that the mark below can only come from the third
    // dialog's end.
    EXPECT_FALSE(Reached("PASS_GAME"));
    eng::SendOp(outro, "OnDialog3End");
    EXPECT_TRUE(Reached("PASS_GAME")) << "the third dialog's end marks the game as passed";
    game::Game* game = game::Game::Instance();
    // Pauses first, so that the finish has a pause to lift. It is lifted within the call itself,
    // while the credits need the frames further down to load.
    game->Pause(true);
    eng::SendOp(outro, "OnFinish");
    EXPECT_FALSE(game->IsPause()) << "the credits never open paused";
    EXPECT_EQ(Listener(), "player");
    Frames(3);
    EXPECT_EQ(engine->scenes().ActiveSceneName(), "Credits");
}

} // namespace
