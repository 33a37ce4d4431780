// The language selector: flipping through the languages applies each at once without storing it; accepting
// stores it and reloads the main menu; leaving keeps the last one shown for this run only.
#include "LangFixture.h"

#include "game/core/LoadingScreenUI.h"
#include "game/ui/FrameUI.h"
#include "game/ui/LanguageSelectUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <vector>

namespace {

using game::Lang;
using game::LanguageSelectUI;

// Builds a small selector by hand on top of the shared language fixture and drives it by calling
// its methods directly, with no input events. Build makes the engine, picks the language and wires
// the objects; Open shows the selector and runs a frame; each case then flips, accepts or hides
// and checks the selector, the language state and the store together. The device locale and the
// tables are read from Build on, so a case that changes either does it before calling Build.
class LanguageSelectUITest : public LangTest {
protected:
    // The main menu and a hidden selector on its menu frame, with its flag, its label and its accept button,
    // as the menu scene sets them up.
    void Build() {
        MakeEngine();
        Lang::Init();
        eng::World& world = engine->world();
        events = world.CreateObject("EventSystem")->AddComponent<eng::EventSystem>();
        menu = world.CreateObject("Main");
        eng::GameObject* frame = world.CreateObject("Language Select");
        icon = world.CreateObject("Flag", frame)->AddComponent<eng::Image>();
        label = world.CreateObject("Name", frame)->AddComponent<eng::Text>();
        accept = world.CreateObject("Button", frame)->AddComponent<eng::Selectable>();
        // The accept button is the frame's default control, which is why the cases expect the
        // selection to land on it after opening.
        frame->AddComponent<game::FrameUI>()->defaultSelect = accept;
        selector = frame->AddComponent<LanguageSelectUI>();
        selector->icon = icon;
        selector->label = label;
        selector->mainMenu = menu;
        // Hidden last, so every case starts with the selector closed and Show has to turn it on.
        frame->SetActive(false);
    }
    void Open() {
        selector->Show();
        // The frame gives the selection time to settle before a case looks at it.
        Frames(1);
    }
    // Where each step lands: the language and what the label and the flag show.
    void ExpectShowing(const std::string& language, const std::string& ownName) {
        // The selector keeps its own language beside the one the game uses; checking both catches
        // a flip that moves one without the other. For Russian the flag must be
        // "Languages/Russian".
        EXPECT_EQ(selector->currentLang, language);
        EXPECT_EQ(Lang::State().current, language);
        EXPECT_EQ(label->text, ownName);
        EXPECT_EQ(icon->sprite, "Languages/" + language);
    }

    // Filled by Build and not owned here: they point into the engine's world and must not be used
    // once that engine is reset.
    eng::EventSystem* events = nullptr;
    eng::GameObject* menu = nullptr;
    eng::Selectable* accept = nullptr;
    LanguageSelectUI* selector = nullptr;
    eng::Image* icon = nullptr;
    eng::Text* label = nullptr;
};

TEST_F(LanguageSelectUITest, OpeningHidesTheMenuAndShowsTheCurrentLanguage) {
    // Overrides the fixture's English device, and comes before Build because Init reads the locale
    // there.
    ScopedEnv deviceLocale("LC_ALL", "ru_RU");
    Build();
    Open();
    EXPECT_FALSE(menu->ActiveSelf());
    EXPECT_TRUE(selector->gameObject()->ActiveSelf());
    EXPECT_EQ(events->CurrentSelectedGameObject(), accept->gameObject()); // the frame selected its control
    ExpectShowing("Russian", "Русский");
}

TEST_F(LanguageSelectUITest, ASelectionOutsideTheSelectorIsTakenBack) {
    Build();
    Open();
    eng::GameObject* stray = engine->world().CreateObject("Slot");
    stray->AddComponent<eng::Selectable>();
    // A child of the selector, unlike the stray slot at the root, so selecting it is allowed to
    // stand.
    eng::GameObject* container = engine->world().CreateObject("Container", selector->gameObject());
    container->AddComponent<eng::Selectable>();

    events->SetSelectedGameObject(stray);
    Frames(1);
    EXPECT_EQ(events->CurrentSelectedGameObject(), accept->gameObject());
    events->SetSelectedGameObject(container);
    Frames(1);
    EXPECT_EQ(events->CurrentSelectedGameObject(), container);
}

TEST_F(LanguageSelectUITest, FlippingGoesRoundBothWaysAndStoresNothing) {
    Build();
    Open();
    ExpectShowing("English", "English");
    selector->OnNextLang();
    // No frame runs between the flip and the check, so the label, flag and table must change
    // within the call.
    ExpectShowing("Russian", "Русский");
    selector->OnNextLang();
    ExpectShowing("Ukrainian", "Українська");
    selector->OnNextLang(); // after the last, the first
    ExpectShowing("English", "English");
    selector->OnPrevLang(); // before the first, the last
    ExpectShowing("Ukrainian", "Українська");
    selector->OnPrevLang();
    ExpectShowing("Russian", "Русский");
    EXPECT_FALSE(store().HasKey("language"));
}

TEST_F(LanguageSelectUITest, FromALanguageNotOfferedNextGivesTheFirstAndPrevTheLast) {
    Build();
    Open();
    // English is still the applied language here, and the one after it is Russian; landing on
    // English shows that the step starts from currentLang.
    selector->currentLang = "German";
    selector->OnNextLang();
    EXPECT_EQ(selector->currentLang, "English");
    selector->currentLang = "German";
    selector->OnPrevLang();
    EXPECT_EQ(selector->currentLang, "Ukrainian");
}

TEST_F(LanguageSelectUITest, LeavingWithoutAcceptingKeepsTheLanguageForThisRunOnly) {
    Build();
    Open();
    selector->OnNextLang(); // Russian
    selector->Hide();
    EXPECT_TRUE(menu->ActiveSelf());
    EXPECT_FALSE(selector->gameObject()->ActiveSelf());
    EXPECT_EQ(Lang::State().current, "Russian");
    EXPECT_EQ(Lang::Get("menu-play"), "Играть");
    EXPECT_FALSE(store().HasKey("language"));
    // The next start asks the device again.
    NewRun();
    // The store survives NewRun but holds no language, so Init falls back to the English device.
    Lang::Init();
    EXPECT_EQ(Lang::State().current, "English");
    EXPECT_FALSE(Lang::IsChosen());
}

TEST_F(LanguageSelectUITest, AcceptingStoresTheLanguageAndReloadsTheMainMenu) {
    Build();
    Open();
    eng::GameObject* loading = engine->world().CreateObject("Loading Screen");
    // Set before OnAccept, which shows the loading screen held by the run's context.
    context->core.loadingScreen = loading->AddComponent<game::LoadingScreenUI>();
    loading->SetActive(false);
    selector->OnPrevLang(); // Ukrainian
    selector->OnAccept();
    EXPECT_TRUE(loading->ActiveSelf()); // shown while the menu reloads
    EXPECT_EQ(store().GetString("language"), "Ukrainian");
    EXPECT_TRUE(Lang::IsChosen());
    // The reload finishes over the following frames. It finds the MainMenu scene with no objects
    // that the fixture's SetUp wrote.
    Frames(2);
    EXPECT_EQ(engine->scenes().ActiveSceneName(), "MainMenu");
    NewRun();
    Lang::Init();
    // The device is English, so Ukrainian can only have come from the store.
    EXPECT_EQ(Lang::State().current, "Ukrainian");
}

TEST_F(LanguageSelectUITest, LanguagesWhoseTablesDoNotLoadAreNotOffered) {
    // Replaces the good table from SetUp, leaving two languages: next goes from English straight
    // to Ukrainian, then wraps to English.
    WriteTable("Russian", "[not a table]");
    Build();
    Open();
    EXPECT_EQ(selector->Offered(), (std::vector<std::string>{"English", "Ukrainian"}));
    selector->OnNextLang();
    ExpectShowing("Ukrainian", "Українська");
    selector->OnNextLang();
    ExpectShowing("English", "English");
}

} // namespace
