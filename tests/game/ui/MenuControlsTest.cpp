// The menu button's sounds and sideways pushes, and the menu frame that never leaves a shown screen with
// nothing selected.
#include "game/ui/ButtonUI.h"
#include "game/ui/FrameUI.h"
#include "game/ui/MenuRig.h"

namespace {

using game::ButtonUI;
using game::FrameUI;
using menu_rig::MenuRigTest;
using menu_rig::Played;

// Builds one menu frame with three buttons, then changes the selection through keys, the event
// system or the frame itself and checks what is selected, pushed and heard. Listeners on the
// buttons write sideways pushes to a shared list, while sounds are collected with TakeSounds.
// Cases that expect a sound first call PastQuietStart, because the selection made at start-up is
// silent, and they empty the earlier sounds where these would spoil a count.
const std::string TECH1 = "Audio/Sounds/tech1";
const std::string TECH2 = "Audio/Sounds/tech2";

// The frame and its default work with the engine's Button, which sits on the same game object as
// the ButtonUI.
eng::Button* ButtonOf(ButtonUI* b) {
    return b->gameObject()->GetComponent<eng::Button>();
}

class MenuControlsTest : public MenuRigTest {
protected:
    // A canvas with one frame of three buttons stacked top to bottom, the first its default.
    void BuildFrame() {
        eng::GameObject* root = MakeCanvas();
        frameObject = MakeChild("Frame", root);
        top = MakeButton("Top", frameObject, {0, 200});
        middle = MakeButton("Middle", frameObject, {0, 0});
        bottom = MakeButton("Bottom", frameObject, {0, -200});
        frame = frameObject->AddComponent<FrameUI>();
        // Set before the first frame runs, so the frame already has its default when it makes its
        // first selection.
        frame->defaultSelect = ButtonOf(top);
        // Only the top and middle buttons get listeners. The bottom one stays without a sideways
        // action, which the silence check in the held-key case relies on.
        CountPushes(top);
        CountPushes(middle);
    }
    void CountPushes(ButtonUI* b) {
        // Each entry is the object's name and the direction, such as "Top right", so a test can
        // tell which button was pushed as well as how often.
        b->onLeftPushed.Add([this, b] { pushes.push_back(b->gameObject()->Name() + " left"); });
        b->onRightPushed.Add([this, b] { pushes.push_back(b->gameObject()->Name() + " right"); });
    }
    eng::GameObject* Selected() const { return events->CurrentSelectedGameObject(); }

    eng::GameObject* frameObject = nullptr;
    FrameUI* frame = nullptr;
    ButtonUI* top = nullptr;
    ButtonUI* middle = nullptr;
    ButtonUI* bottom = nullptr;
    std::vector<std::string> pushes;
};

TEST_F(MenuControlsTest, TheFirstScreensAutomaticSelectionIsSilentAndLaterOnesAreHeardOnce) {
    BuildFrame();
    Frames(2);
    EXPECT_EQ(Selected(), top->gameObject());
    EXPECT_TRUE(top->selected);
    EXPECT_TRUE(TakeSounds().empty()) << "the selection made at start-up is not heard";

    // From here on selections are audible. The frame that follows lets both the event system and
    // the button report the change, which must still give a single sound.
    PastQuietStart();
    frame->SelectElement(ButtonOf(middle));
    Frame();
    std::vector<Played> sounds = TakeSounds();
    ASSERT_EQ(sounds.size(), 1u) << "the event system and the button report one selection, heard once";
    EXPECT_EQ(sounds[0].name, TECH1);
    EXPECT_FLOAT_EQ(sounds[0].volume, ButtonUI::SELECT_VOLUME);
    EXPECT_TRUE(middle->selected);
    EXPECT_FALSE(top->selected);
}

TEST_F(MenuControlsTest, AClickPlaysTech2AtHalfVolume) {
    BuildFrame();
    PastQuietStart();
    // Drops whatever was heard before the press, so the count of one belongs to the click alone.
    TakeSounds();
    EXPECT_TRUE(ButtonOf(top)->Press());
    std::vector<Played> sounds = TakeSounds();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].name, TECH2);
    EXPECT_FLOAT_EQ(sounds[0].volume, ButtonUI::CLICK_VOLUME);
}

struct PushCase {
    const char* name;
    SDL_Keycode key;
    const char* expected;
};

TEST_F(MenuControlsTest, OneSidewaysKeyPressFiresOnceHoweverLongItIsHeld) {
    const PushCase cases[] = {
        {"right arrow", SDLK_RIGHT, "Top right"},
        {"D", SDLK_d, "Top right"},
        {"left arrow", SDLK_LEFT, "Top left"},
        {"A", SDLK_a, "Top left"},
    };
    BuildFrame();
    PastQuietStart();
    for (const PushCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is emptied for each key, so the expected size is one in every round.
        pushes.clear();
        TakeSounds();
        Key(c.key, true);
        // Holding the key for 40 frames would expose a repeating push, and the two frames after
        // the release would expose one fired on letting go.
        Frames(40);
        Key(c.key, false);
        Frames(2);
        ASSERT_EQ(pushes.size(), 1u);
        EXPECT_EQ(pushes[0], c.expected);
        std::vector<Played> sounds = TakeSounds();
        // A single sound also shows that the sideways key moved no selection, which would have
        // been heard as well.
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_EQ(sounds[0].name, TECH2);
        EXPECT_FLOAT_EQ(sounds[0].volume, ButtonUI::PUSH_VOLUME);
    }
    Tap(SDLK_RIGHT);
    Tap(SDLK_RIGHT);
    // The last round left one entry, "Top left", and the two taps bring the list to three.
    EXPECT_EQ(pushes.size(), 3u) << "two more taps, two more pushes";

    // A button with no sideways action stays silent, so a selected one never clicks as the player runs.
    frame->SelectElement(ButtonOf(bottom));
    Frame();
    // Selecting the bottom button makes a sound of its own, which is dropped before the sideways
    // keys are tried.
    TakeSounds();
    Tap(SDLK_RIGHT);
    Tap(SDLK_LEFT);
    EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(MenuControlsTest, PushesReachTheDataBoundHandlersAndOnlyTheSelectedButton) {
    BuildFrame();
    // The data-bound handler: select the bottom button when the top one is pushed right.
    eng::EventBinding toBottom;
    toBottom.target = bottom->gameObject();
    toBottom.op = "Select";
    // The binding runs beside the listener added in BuildFrame: one push has to reach both, moving
    // the selection and adding "Top right" to the list.
    top->onRight.push_back(toBottom);
    Frames(2);
    Key(SDLK_RIGHT, true);
    Frames(5);
    EXPECT_EQ(Selected(), bottom->gameObject()) << "the bound operation ran";
    EXPECT_EQ(pushes, std::vector<std::string>{"Top right"})
        << "the middle button was not selected, and the held key does not push the newly selected one";
}

TEST_F(MenuControlsTest, AShownFrameSelectsItsDefaultThenAlwaysBringsTheSelectionBack) {
    BuildFrame();
    Frame();
    EXPECT_EQ(Selected(), top->gameObject());

    // Selecting through the frame is what makes it remember the middle button.
    frame->SelectElement(ButtonOf(middle));
    events->ClearSelection(); // a click on empty space, say
    Frame();
    EXPECT_EQ(Selected(), middle->gameObject()) << "the frame's last selection comes back, not its default";

    // This goes past the frame, so the remembered button is still the middle one, and Escape
    // returns there rather than staying on the bottom button.
    events->SetSelectedGameObject(bottom->gameObject()); // a pointer picked another control
    Key(SDLK_ESCAPE, true);
    Frame();
    EXPECT_EQ(Selected(), middle->gameObject()) << "Escape brings back what the frame selected";
    Key(SDLK_ESCAPE, false);

    // With the remembered button hidden, the frame has to fall back on its default, the top one.
    middle->gameObject()->SetActive(false); // the remembered control was hidden
    events->ClearSelection();
    Frame();
    EXPECT_EQ(Selected(), top->gameObject()) << "a hidden control is not selected; the default is";
}

TEST_F(MenuControlsTest, ShowingAFrameSelectsAndAHiddenFrameLeavesTheSelectionAlone) {
    BuildFrame();
    // Hidden before any frame has run, so the menu frame gets no chance to select its default.
    frameObject->SetActive(false);
    Frames(2);
    EXPECT_EQ(Selected(), nullptr);
    // Shows the game object and selects the default within the call; no frame runs before the
    // checks.
    frame->SetActive(true);
    EXPECT_EQ(Selected(), top->gameObject()) << "selected at once, not a frame later";
    EXPECT_TRUE(top->selected);
    frame->SetActive(false);
    EXPECT_FALSE(frameObject->ActiveSelf());
}

TEST_F(MenuControlsTest, ASelectionMadeByThePointerIsFollowedByTheButton) {
    BuildFrame();
    Frame();
    events->SetSelectedGameObject(bottom->gameObject());
    // The event system changes the selection at once, but the buttons are given a frame to bring
    // their own `selected` flags into line.
    Frame();
    EXPECT_TRUE(bottom->selected);
    EXPECT_FALSE(top->selected);
    // While it holds the selection the button shows its selected sprite, and only then.
    auto* image = bottom->gameObject()->GetComponent<eng::Image>();
    EXPECT_EQ(image->ActiveSpriteName(), "UI/Kit#button-selected");
    EXPECT_EQ(top->gameObject()->GetComponent<eng::Image>()->ActiveSpriteName(), "UI/Kit#button");
}

} // namespace
