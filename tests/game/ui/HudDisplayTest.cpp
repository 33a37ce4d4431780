// The in-level display: one panel up at a time, the restart countdown after a death, the completion
// sequence, the bars and icons actors report to, and the switch between the desktop and phone layouts.

#include "game/ui/HudRig.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioController.h"
#include "game/ui/FaderUI.h"
#include "game/ui/GameplayUI.h"
#include "game/ui/ProgressBar.h"

#include <functional>

namespace {

using hud_rig::HudTest;

class HudDisplayTest : public HudTest {};

TEST_F(HudDisplayTest, EachSwitchLeavesExactlyOnePanelUp) {
    game::UIController& ui = DisplayOnly();
    // One row per switch: "shown" is the canvas child expected up, "screen" the name the display
    // reports, "listener" who gets the input. The rows run in order on one display, so each starts
    // from the state the row above left; "resume" returns to play only because "play" came before
    // "pause".
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* shown;
        const char* screen;
        const char* listener;
    };
    const Step steps[] = {
        {"choice", [&] { ui.ShowSelectChar(); }, "SelectChar", "select", "player"},
        {"play", [&] { ui.ShowGameplayUI(); }, "Gameplay", "gameplay", "player"},
        {"pause", [&] { ui.OnPause(true); }, "Pause Menu", "pause", "menu"},
        // Resuming comes back to play, not to the choice the level began with.
        {"resume", [&] { ui.OnPause(false); }, "Gameplay", "gameplay", "player"},
        {"dialog", [&] { ui.ShowDialogUI(); }, "Dialog Controller", "dialog", "player"},
        {"results", [&] { ui.ShowLevelResults(); }, "Level Complete", "complete", "player"},
    };
    eng::GameObject* fader = Find("UI/Canvas/Fader");
    ASSERT_NE(fader, nullptr);
    for (const Step& s : steps) {
        // The fader runs its own course (the scene opens with a fade); the switch leaves it alone.
        bool faderUp = fader->ActiveSelf();
        s.act();
        EXPECT_EQ(fader->ActiveSelf(), faderUp) << s.what;
        Frames(1);
        EXPECT_EQ(VisiblePanels(), std::vector<std::string>{s.shown}) << s.what;
        // With no screen the optional is empty; the "none" fallback turns that into an ordinary
        // mismatch instead of an exception.
        EXPECT_EQ(ui.ScreenName().value_or("none"), s.screen) << s.what;
        EXPECT_EQ(game::InputController::State().listener, s.listener) << s.what;
        EXPECT_TRUE(Find("UI/Canvas/Sign Container")->ActiveSelf()) << s.what;
    }
    ui.HideAll();
    EXPECT_TRUE(VisiblePanels().empty());
    EXPECT_FALSE(ui.ScreenName().has_value());
}

TEST_F(HudDisplayTest, ADeathFadesOutAndRestartsTheLevelAtThree) {
    game::UIController& ui = PlayLevel("level-plain");
    // The handle turns false once its object is destroyed, which lets the test tell later that
    // this display was replaced. The plain reference must not be used after the restart.
    eng::Handle<game::UIController> first(&ui);
    game::LevelController::Instance()->Player_OnDie();
    game::FaderUI* fader = game::FaderUI::instance();
    ASSERT_NE(fader, nullptr);
    EXPECT_EQ(fader->action, game::FaderUI::ACTION_IN);

    eng::GameObject* countdown = Find("UI/Canvas/Restart Countdown");
    ASSERT_NE(countdown, nullptr);
    auto* countdownText = countdown->GetComponent<eng::Text>();
    ASSERT_NE(countdownText, nullptr);
    // The seconds to the restart, counted down in the language of the run.
    for (const char* shown : {"Again in 3…", "Again in 2…"}) {
        // Each label is read in the middle of its second, away from the change. The seconds left
        // are rounded up: 2.5 left reads 3, and 1.5 left reads 2.
        Frames(FRAMES_PER_SECOND / 2);
        EXPECT_TRUE(countdown->ActiveSelf()) << shown;
        EXPECT_EQ(countdownText->ShownText(), shown);
        Frames(FRAMES_PER_SECOND / 2);
    }
    // That makes 120 frames since the death. The fade in was started at once, but its delay has
    // kept the screen clear up to here.
    EXPECT_LT(fader->Alpha(), 0.05f) << "the screen stays clear for two seconds";
    Frames(FRAMES_PER_SECOND / 2);
    EXPECT_EQ(countdownText->ShownText(), "Again in 1…");
    // 120 + 30 + 29 = 179 frames. The fade has run for about 59 of its 60 frames, so the screen is
    // nearly dark while the restart has yet to happen.
    Frames(FRAMES_PER_SECOND / 2 - 1);
    EXPECT_EQ(game::Game::Instance()->LevelStats()->deaths, 0) << "one frame before three seconds";
    EXPECT_GT(fader->Alpha(), 0.9f);
    EXPECT_GT(ui.restartTimeout, 0);

    Frames(1);
    EXPECT_EQ(game::Game::Instance()->LevelStats()->deaths, 1) << "the restart counts the death";
    // The restart replaces the display, so two frames are run and the instance is then looked up
    // again.
    Frames(2);
    ASSERT_NE(game::UIController::instance(), nullptr);
    EXPECT_FALSE(first) << "the level was loaded anew";
    EXPECT_FLOAT_EQ(game::UIController::instance()->restartTimeout, 0);
    EXPECT_FALSE(Find("UI/Canvas/Restart Countdown")->ActiveSelf()) << "no countdown in the new attempt";
}

// The "win" sound at half volume, and the music muffled to 0.01 for 3 seconds, rising back over 5 (the hold
// may have run for the frame the results came up in).
void ExpectWinAndMuffle(const char* what) {
    // An assertion in a helper leaves only the helper; the calling test goes on, already marked as
    // failed.
    game::AudioController* audio = game::AudioController::instance();
    ASSERT_NE(audio, nullptr) << what;
    bool won = false;
    // The sound may be in any slot of the list and a slot may be empty, so the whole list is
    // searched and each handle is tested before use.
    for (auto& source : audio->soundSources)
        if (source && source->ClipPath() == "Audio/Sounds/win") {
            won = true;
            EXPECT_FLOAT_EQ(source->Volume(), 0.5f) << what;
        }
    EXPECT_TRUE(won) << what;
    EXPECT_FLOAT_EQ(audio->tempMusicVolume, 0.01f) << what;
    EXPECT_LE(audio->muffleDealy, 3.0f) << what;
    // One frame takes 1/60 off the hold. The bound allows one and a half, 3 - 0.025 = 2.975, so a
    // single elapsed frame passes and two do not.
    EXPECT_GE(audio->muffleDealy, 3.0f - 1.5f / 60) << what;
    EXPECT_FLOAT_EQ(audio->mufflespeed, 5) << what;
}

TEST_F(HudDisplayTest, CompletionWithoutClosingDialogGoesStraightToTheResults) {
    game::UIController& ui = PlayLevel("level-plain");
    // This level was written with an empty closing dialog, so completion has nothing to wait for
    // and the results are up one frame later.
    game::LevelController::Instance()->TakeGerb();
    Frames(1);
    EXPECT_EQ(VisiblePanels(), std::vector<std::string>{"Level Complete"});
    ExpectWinAndMuffle("no closing dialog");
    // No medal was taken, so the result is 0. That differs from -1, which the display reports as
    // long as there is no result.
    EXPECT_EQ(ui.ResultMedals(), 0);
}

TEST_F(HudDisplayTest, AClosingDialogComesFirstAndOnlyTheFirstTime) {
    game::UIController& ui = PlayLevel("level-closing");
    game::LevelController::Instance()->TakeGerb();
    Frames(1);
    EXPECT_EQ(VisiblePanels(), std::vector<std::string>{"Dialog Controller"});
    EXPECT_EQ(game::InputController::State().listener, "dialog");
    // The list is tested for emptiness first, since front() on an empty one is undefined.
    EXPECT_TRUE(game::AudioController::instance()->soundSources.empty() ||
                game::AudioController::instance()->soundSources.front()->ClipPath() != "Audio/Sounds/win")
        << "no results before the dialog is over";
    Frames(15);
    // The dialog has three lines, yet a single Escape ends it all and brings up the results.
    Tap(SDLK_ESCAPE);
    EXPECT_EQ(VisiblePanels(), std::vector<std::string>{"Level Complete"});
    EXPECT_EQ(game::InputController::State().listener, "null") << "nobody plays on behind the results";
    ExpectWinAndMuffle("after the closing dialog");

    // The same level once more: its closing dialog was the last one shown.
    game::Game::Instance()->StartLevel(engine->resources().Load<game::LevelSO>("SO/Levels/level-closing"));
    // The same three frames PlayLevel gives a starting level, so that the new level controller is
    // in place before the next call.
    Frames(3);
    game::LevelController::Instance()->TakeGerb();
    Frames(1);
    EXPECT_EQ(VisiblePanels(), std::vector<std::string>{"Level Complete"});
    ExpectWinAndMuffle("replay");
    (void)ui;
}

TEST_F(HudDisplayTest, ADelayedCompletionWaitsWithNothingUp) {
    game::UIController& ui = DisplayOnly();
    ui.ShowGameplayUI();
    // Four medals, one of them new, after half a second. The panels go down inside the call,
    // before any frame, and the numbers stay at -1 until the delay has run: 29 frames are too few,
    // the 30th brings the results.
    ui.OnLevelComplete(4, 1, 0.5f);
    EXPECT_TRUE(VisiblePanels().empty());
    Frames(FRAMES_PER_SECOND / 2 - 1);
    EXPECT_EQ(ui.ResultMedals(), -1);
    Frames(1);
    EXPECT_EQ(ui.ResultMedals(), 4);
    EXPECT_EQ(ui.ResultNewMedals(), 1);
    EXPECT_EQ(VisiblePanels(), std::vector<std::string>{"Level Complete"});
}

// Both layouts' panels, for checks that hold on each.
const char* const LAYOUTS[] = {"UI/Canvas/Gameplay", "UI/Canvas/Mobile Gameplay"};

TEST_F(HudDisplayTest, BarsSizeAndFillFromTheReports) {
    game::UIController& ui = DisplayOnly();
    // "frame" is the width of the whole bar and "fill" that of its inner part. A full fill is 10
    // wide per hit point and the frame adds 12: 40 points give 400 + 12 = 412, and 0.5 of that bar
    // fills 200. A health of 1.4 counts as 1 and fills 300; -0.2 counts as 0.
    struct Case {
        std::int32_t maxHP;
        float hp;
        float frame;
        float fill;
    };
    // 30 hit points make the standard bar; 40 a third longer. Values outside 0..1 are clamped.
    const Case cases[] = {
        {30, 0.5f, 312, 150}, {40, 0.5f, 412, 200}, {30, 1.4f, 312, 300}, {30, -0.2f, 312, 0}};
    for (const Case& c : cases) {
        // The bar is filled before it is resized, so each case starts from full health and not
        // from the value the case before left.
        ui.PlayerDisplay()->SetHP(1);
        ui.UpdateBarSizeFor(c.maxHP);
        ui.PlayerDisplay()->SetHP(c.hp);
        // One report has to reach both layouts, including the one that is hidden, or a later
        // switch would show old values.
        for (const char* layout : LAYOUTS) {
            auto* bar = Get<game::ProgressBar>(std::string(layout) + "/Player/HP");
            ASSERT_NE(bar, nullptr) << layout;
            EXPECT_FLOAT_EQ(bar->FrameWidth(), c.frame) << layout << " max " << c.maxHP;
            EXPECT_FLOAT_EQ(bar->FillWidth(), c.fill) << layout << " hp " << c.hp;
            EXPECT_GE(bar->value, 0.0f);
            EXPECT_LE(bar->value, 1.0f);
        }
    }
    // The cooldown and boss bars have the 300-wide fill of the template, so a quarter gives 75 and
    // three quarters give 225.
    ui.PlayerDisplay()->SetCooldown(0.25f);
    ui.BossDisplay()->SetHP(0.75f);
    for (const char* layout : LAYOUTS) {
        EXPECT_FLOAT_EQ(Get<game::ProgressBar>(std::string(layout) + "/Player/Cooldown")->FillWidth(), 75);
        EXPECT_FLOAT_EQ(Get<game::ProgressBar>(std::string(layout) + "/Boss/HP")->FillWidth(), 225);
    }
}

TEST_F(HudDisplayTest, IconsFollowTheCharacterAndTheBoss) {
    game::UIController& ui = DisplayOnly();
    // The number is an index into each icon list, counted from 0, so 2 picks the third entry:
    // "icon-2" and "abil-2".
    ui.PlayerDisplay()->SetIcon(2);
    ui.BossDisplay()->SetIcon(1);
    for (const char* layout : LAYOUTS) {
        std::string p = layout;
        EXPECT_EQ(Get<eng::Image>(p + "/Player/Icon")->sprite, "icon-2") << p;
        EXPECT_EQ(Get<eng::Image>(p + "/Player/Ability")->sprite, "abil-2") << p;
        EXPECT_EQ(Get<eng::Image>(p + "/Boss/Icon")->sprite, "boss-1") << p;
    }
    // Only the phone layout has this button, so it is checked outside the loop over both.
    EXPECT_EQ(Get<eng::Image>("UI/Canvas/Mobile Gameplay/Fire")->sprite, "button-2")
        << "the phone's ability button shows the character's ability";

    // The capture starts just before the bad index. The lists have three entries, so 7 is out of
    // range and the message has to come from this call.
    eng::LogCapture log;
    ui.PlayerDisplay()->SetIcon(7);
    EXPECT_EQ(Get<eng::Image>("UI/Canvas/Gameplay/Player/Icon")->sprite, "icon-2")
        << "an unknown index keeps the icon";
    EXPECT_FALSE(log.Entries().empty());
}

TEST_F(HudDisplayTest, MedalCounterAndTitleInPlay) {
    game::UIController& ui = PlayLevel("level-plain");
    // Three medals out of the ten the level asset declares give the "3/10" expected in both
    // layouts.
    for (int i = 0; i < 3; ++i)
        game::LevelController::Instance()->TakeMedal();
    for (const char* layout : LAYOUTS)
        EXPECT_EQ(Get<eng::Text>(std::string(layout) + "/Medals")->text, "3/10") << layout;

    // The boss panel takes the place of the medal counter: showing one hides the other.
    ui.ShowBossDisplay(true);
    for (const char* layout : LAYOUTS) {
        EXPECT_TRUE(Find(std::string(layout) + "/Boss")->ActiveSelf()) << layout;
        EXPECT_FALSE(Find(std::string(layout) + "/Medals")->ActiveSelf()) << layout;
    }

    // The title stands still while the game is paused and goes after three seconds of play.
    ui.ShowGameplayUI();
    // Four seconds is longer than the title's three, so a clock that ran on through the pause
    // would already have hidden it.
    Frames(FRAMES_PER_SECOND * 4);
    eng::GameObject* title = Find("UI/Canvas/Gameplay/Title");
    EXPECT_TRUE(title->ActiveSelf()) << "still paused for the character choice";
    // The text comes from two entries of the language table: the level's title "Plain Field" is
    // put in place of "(value)" in "Level: (value)".
    EXPECT_EQ(title->GetComponent<eng::Text>()->text, "Level: Plain Field");
    game::Game::Instance()->Pause(false);
    // 179 frames of play are one short of three seconds; the two after them pass the mark with a
    // frame to spare.
    Frames(FRAMES_PER_SECOND * 3 - 1);
    EXPECT_TRUE(title->ActiveSelf());
    Frames(2);
    EXPECT_FALSE(title->ActiveSelf());
}

TEST_F(HudDisplayTest, TouchBringsThePhoneLayoutAndAKeyTakesItBack) {
    game::UIController& ui = DisplayOnly();
    ui.ShowGameplayUI();
    // Reported while the desktop layout is up, so that the phone layout can be checked for the
    // same half bar, 0.5 of 300, after the switch.
    ui.PlayerDisplay()->SetHP(0.5f);
    EXPECT_EQ(VisiblePanels(), std::vector<std::string>{"Gameplay"});

    Touch();
    EXPECT_TRUE(game::UIController::IsMobileLayout());
    EXPECT_EQ(VisiblePanels(), std::vector<std::string>{"Mobile Gameplay"});
    EXPECT_EQ(ui.GameplayUI(), Get<game::GameplayUI>("UI/Canvas/Mobile Gameplay"));
    EXPECT_FLOAT_EQ(Get<game::ProgressBar>("UI/Canvas/Mobile Gameplay/Player/HP")->FillWidth(), 150)
        << "the bar reported before the switch";

    Click();
    EXPECT_TRUE(game::UIController::IsMobileLayout()) << "a click says nothing about the device";

    // A key press is what proves a keyboard, so it brings the desktop layout back.
    Tap(SDLK_LEFT);
    EXPECT_FALSE(game::UIController::IsMobileLayout());
    EXPECT_EQ(VisiblePanels(), std::vector<std::string>{"Gameplay"});

    // A switch while another panel is up changes what play will show, not what is up now.
    ui.OnPause(true);
    Touch();
    EXPECT_EQ(VisiblePanels(), std::vector<std::string>{"Pause Menu"});
    ui.OnPause(false);
    EXPECT_EQ(VisiblePanels(), std::vector<std::string>{"Mobile Gameplay"});
}

TEST_F(HudDisplayTest, TheLayoutInUseSurvivesARestart) {
    PlayLevel("level-plain");
    Touch();
    ASSERT_TRUE(game::UIController::IsMobileLayout());
    game::Game::Instance()->RestartLevel();
    Frames(3);
    // The display is looked up again because the restart brings a new one; the choice of layout
    // therefore has to outlive the display that made it.
    game::UIController::instance()->ShowGameplayUI();
    EXPECT_EQ(VisiblePanels(), std::vector<std::string>{"Mobile Gameplay"});
}

} // namespace
