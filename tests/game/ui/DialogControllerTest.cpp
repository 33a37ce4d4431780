// Dialogs: replica by replica on "attack" or "jump" released, a touch or a click, never two replicas for one
// quick double press, skipped by "back"; the dialog shown last is refused; frames show the speaker.

#include "game/ui/HudRig.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/DialogController.h"
#include "game/ui/DialogFrame.h"

#include <functional>

namespace {

using hud_rig::HudTest;

// Plays dialogs on the real display and follows them by the frame on screen, the input listener
// and the callback given to ShowDialog. Controller sets up the UI with the display alone, Dialog
// loads a dialog from the test's files, and Shown reduces the current frame to one string. The
// display remembers the dialog shown last and refuses it, so a test that repeats one has to reset
// that memory or show another in between. The last tests go through the UI controller, where the
// end of an opening dialog leads to the hero choice.
class DialogControllerTest : public HudTest {
protected:
    game::DialogController& Controller() {
        game::UIController& ui = DisplayOnly();
        // A fatal assertion cannot be used in a function that returns a value, so this one only
        // records the failure.
        EXPECT_NE(ui.DialogUI(), nullptr);
        return *ui.DialogUI();
    }
    std::shared_ptr<game::DialogSO> Dialog(const std::string& name) {
        return engine->resources().Load<game::DialogSO>("SO/Dialogs/" + name);
    }
    // The frame on screen: its template's name and the line it shows; "" when none.
    std::string Shown(game::DialogController& dialog) {
        game::DialogFrame* frame = dialog.currentFrame.Get();
        if (!frame) return "";
        // Template and line are joined so that one comparison checks both the side and the text,
        // as in "Dialog Left:line-1".
        return frame->gameObject()->Name() + ":" + frame->text->text;
    }
    // Waits out the guard that keeps one press from running through replicas.
    void PastGuard() { Frames(15); }
};

TEST_F(DialogControllerTest, EachWayOfPressingShowsTheNextReplica) {
    struct Way {
        const char* name;
        std::function<void(DialogControllerTest&)> press;
    };
    const Way ways[] = {
        {"attack released", [](DialogControllerTest& t) { t.Tap(SDLK_LCTRL); }},
        {"jump released", [](DialogControllerTest& t) { t.Tap(SDLK_UP); }},
        {"touch", [](DialogControllerTest& t) { t.Touch(); }},
        {"click", [](DialogControllerTest& t) { t.Click(); }},
    };
    game::DialogController& dialog = Controller();
    for (const Way& way : ways) {
        context.ui.lastShowedDialog.reset(); // each way plays the same dialog afresh
        // The callback holds this counter by reference, so the dialog has to finish within the
        // same round. The last checks of the loop make sure that it did.
        int finished = 0;
        ASSERT_TRUE(dialog.ShowDialog(Dialog("three"), [&finished] { ++finished; })) << way.name;
        Frames(1);
        EXPECT_EQ(game::InputController::State().listener, "dialog");
        EXPECT_EQ(game::UIController::instance()->ScreenName().value_or(""), "dialog");
        EXPECT_EQ(Shown(dialog), "Dialog Left:line-1") << way.name;
        // 15 frames are a quarter of a second at 60 a second. Without the wait the next press
        // would fall inside the guard and be dropped, and every later line would be one behind.
        PastGuard();
        way.press(*this);
        EXPECT_EQ(Shown(dialog), "Dialog Right:line-2") << way.name;
        PastGuard();
        way.press(*this);
        EXPECT_EQ(Shown(dialog), "Dialog Left:line-3") << way.name;
        // Showing the last replica is not yet the end: the callback runs only when a further press
        // closes it.
        EXPECT_EQ(finished, 0) << way.name;
        PastGuard();
        way.press(*this);
        EXPECT_EQ(Shown(dialog), "") << way.name;
        EXPECT_EQ(finished, 1) << way.name;
        EXPECT_EQ(game::InputController::State().listener, "player") << way.name;
    }
}

TEST_F(DialogControllerTest, TwoQuickPressesAdvanceOneReplica) {
    game::DialogController& dialog = Controller();
    ASSERT_TRUE(dialog.ShowDialog(Dialog("three"), nullptr));
    PastGuard();
    // The second tap comes within the guard. It is dropped and not kept for later: after the wait,
    // one more tap leads to line-3 and not past it.
    Tap(SDLK_UP);
    Tap(SDLK_UP);
    EXPECT_EQ(Shown(dialog), "Dialog Right:line-2");
    PastGuard();
    Tap(SDLK_UP);
    EXPECT_EQ(Shown(dialog), "Dialog Left:line-3");
}

TEST_F(DialogControllerTest, BackSkipsTheRestAndFinishesOnce) {
    game::DialogController& dialog = Controller();
    int finished = 0;
    ASSERT_TRUE(dialog.ShowDialog(Dialog("three"), [&finished] { ++finished; }));
    // No wait comes first here: skipping works at once, while the tests of advancing let the guard
    // pass.
    Tap(SDLK_ESCAPE);
    Frames(2);
    EXPECT_EQ(Shown(dialog), "");
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(game::InputController::State().listener, "player");
    // With the guard over, nothing but the dialog's end can explain why the two presses below have
    // no effect.
    PastGuard();
    Tap(SDLK_UP);
    Tap(SDLK_ESCAPE);
    EXPECT_EQ(finished, 1) << "a finished dialog no longer listens";
}

TEST_F(DialogControllerTest, TheDialogShownLastIsRefused) {
    game::DialogController& dialog = Controller();
    auto three = Dialog("three");
    auto other = Dialog("other");
    EXPECT_FALSE(dialog.ShowDialog(nullptr, nullptr)) << "no dialog equals the none shown so far";
    EXPECT_TRUE(dialog.ShowDialog(three, nullptr));
    // A dialog that was skipped counts as shown just as one read to the end does, so the next
    // request for it is refused.
    Tap(SDLK_ESCAPE);
    EXPECT_FALSE(dialog.ShowDialog(three, nullptr));
    EXPECT_EQ(Shown(dialog), "");
    EXPECT_EQ(game::InputController::State().listener, "player");
    // Only one dialog is remembered. Showing the other overwrites it, and the first is accepted
    // again.
    EXPECT_TRUE(dialog.ShowDialog(other, nullptr));
    Tap(SDLK_ESCAPE);
    EXPECT_TRUE(dialog.ShowDialog(three, nullptr)) << "A, B, then A again shows A both times";
    EXPECT_EQ(Shown(dialog), "Dialog Left:line-1");
}

TEST_F(DialogControllerTest, ADialogStartedOverAnotherBeginsAtItsFirstReplica) {
    game::DialogController& dialog = Controller();
    ASSERT_TRUE(dialog.ShowDialog(Dialog("three"), nullptr));
    PastGuard();
    // Moves the first dialog on to its second replica, so a position carried over into the new
    // dialog would show.
    Tap(SDLK_UP);
    ASSERT_TRUE(dialog.ShowDialog(Dialog("other"), nullptr));
    EXPECT_EQ(Shown(dialog), "Dialog Right:other-1");
    // The new frame is there at once, but the old one needs a frame to be removed before the count
    // can be right.
    Frames(1);
    EXPECT_EQ(engine->world().FindObjectsOfType<game::DialogFrame>().size(), 1u) << "the old frame is gone";
}

TEST_F(DialogControllerTest, DialogsRunWhileTheGameIsPaused) {
    game::DialogController& dialog = Controller();
    // Scaled time stands still from here on. The guard must therefore run on unscaled time, or the
    // wait below would never end it.
    eng::Time::SetTimeScale(services(), 0);
    ASSERT_TRUE(dialog.ShowDialog(Dialog("three"), nullptr));
    PastGuard();
    Tap(SDLK_LCTRL);
    EXPECT_EQ(Shown(dialog), "Dialog Right:line-2");
    eng::Time::SetTimeScale(services(), 1);
}

TEST_F(DialogControllerTest, TheFrameShowsTheSpeaker) {
    game::DialogController& dialog = Controller();
    ASSERT_TRUE(dialog.ShowDialog(Dialog("three"), nullptr));
    game::DialogFrame* frame = dialog.currentFrame.Get();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->image->sprite, "Portraits#marvik");
    // The shadow is the same portrait drawn in black at 65 percent opacity, so its sprite has to
    // follow the speaker's.
    EXPECT_EQ(frame->imageShadow->sprite, frame->image->sprite);
    EXPECT_EQ(frame->imageShadow->color, (eng::Color{0, 0, 0, 0.65f}));
    EXPECT_EQ(frame->title->text, "Marvik") << "the speaker's name in the current language";
    EXPECT_EQ(frame->title->color, eng::ParseColorValue("#3A6FD8").value());
}

TEST_F(DialogControllerTest, AMissingSpeakerStillShowsItsLineWithAWarning) {
    root.WriteText("SO/Dialogs/broken.json",
                   R"({"type": "DialogSO", "character": ["SO/Characters/Nobody", "SO/Characters/Gorvan"],
                       "text": ["no-such-key"], "leftSide": [true]})");
    game::DialogController& dialog = Controller();
    // Opened before the dialog is loaded, so it catches warnings from the loading as well as from
    // the display.
    eng::LogCapture log;
    auto broken = Dialog("broken");
    ASSERT_NE(broken, nullptr) << "one bad speaker does not lose the dialog";
    // The number of replicas follows the list of speakers. Two speakers with only one text and one
    // side still make two replicas, the second with defaults.
    ASSERT_EQ(broken->replicas().size(), 2u);
    ASSERT_TRUE(dialog.ShowDialog(broken, nullptr));
    game::DialogFrame* frame = dialog.currentFrame.Get();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->text->text, "no-such-key") << "a missing key shows the key";
    EXPECT_FALSE(frame->image->gameObject()->ActiveSelf()) << "no portrait";
    bool named = false;
    for (const eng::LogEntry& e : log.Entries()) {
        EXPECT_NE(e.level, eng::LogLevel::Error) << e.message;
        if (e.level == eng::LogLevel::Warning && e.message.find("broken") != std::string::npos &&
            e.message.find("Nobody") != std::string::npos)
            named = true;
    }
    EXPECT_TRUE(named) << "the warning names the dialog file and the speaker";
    PastGuard();
    Tap(SDLK_UP);
    EXPECT_EQ(Shown(dialog), "Dialog Left:")
        << "the second replica, with no key or side, shows an empty line on the left";
}

TEST_F(DialogControllerTest, ALevelDialogThatCannotBeShownOpensTheChoiceInstead) {
    // Two files that differ in kind: here the text is a number where a list belongs, which is an
    // error, while the next one is valid and merely has no replicas.
    root.WriteText("SO/Dialogs/wrong.json", R"({"type": "DialogSO", "text": 5})");
    root.WriteText("SO/Dialogs/empty.json", R"({"type": "DialogSO"})");
    game::UIController& ui = DisplayOnly();
    struct Case {
        const char* path;
        bool shown;
        const char* named; // what the error names; null when nothing is wrong
    };
    const Case cases[] = {
        {"", false, nullptr},
        {"SO/Dialogs/missing", false, "missing"},
        {"SO/Dialogs/wrong", false, "wrong"},
        // A dialog with no replicas is over at once: straight on to the choice, which its end opens.
        {"SO/Dialogs/empty", true, nullptr},
    };
    for (const Case& c : cases) {
        context.ui.lastShowedDialog.reset(); // a refused dialog is not the one refused last time
        // Starts each case from the plain gameplay screen, so the choice panel seen below was
        // opened in this round.
        ui.ShowGameplayUI();
        // A new capture for each case keeps an error of an earlier one from being counted here.
        eng::LogCapture log;
        bool shown = ui.ShowStartDialog(c.path);
        EXPECT_EQ(shown, c.shown) << c.path;
        // A refusal leaves it to the caller to open the choice. The empty dialog is accepted and
        // opens it through its own end, so nothing more is called then.
        if (!shown) ui.ShowSelectChar();
        EXPECT_EQ(VisiblePanels(), std::vector<std::string>{"SelectChar"}) << c.path;
        EXPECT_EQ(game::InputController::State().listener, "player") << c.path;
        bool named = false;
        for (const eng::LogEntry& e : log.Entries())
            if (e.level == eng::LogLevel::Error && c.named && e.message.find(c.named) != std::string::npos)
                named = true;
        EXPECT_EQ(named, c.named != nullptr) << c.path;
    }
}

TEST_F(DialogControllerTest, AnOpeningDialogEndsInTheChoiceAndIsNotRepeatedOnARestart) {
    game::UIController& ui = DisplayOnly();
    ASSERT_TRUE(ui.ShowStartDialog("SO/Dialogs/three"));
    EXPECT_EQ(VisiblePanels(), std::vector<std::string>{"Dialog Controller"});
    // Skipping is an end like any other: it closes the dialog's panel, opens the choice and gives
    // the input back to the player.
    Tap(SDLK_ESCAPE);
    EXPECT_EQ(VisiblePanels(), std::vector<std::string>{"SelectChar"});
    EXPECT_EQ(game::InputController::State().listener, "player");
    EXPECT_FALSE(ui.ShowStartDialog("SO/Dialogs/three")) << "the same opening after a death";
}

} // namespace
