// The canvas behaviour on screens of different shapes, before and after a resize, and what it does to the
// buttons of its tree.
#include "game/ui/CanvasUI.h"
#include "game/ui/MenuRig.h"

namespace {

using game::CanvasUI;
using menu_rig::MenuRigTest;

class CanvasUITest : public MenuRigTest {};

struct ScreenCase {
    const char* shape;
    int width;
    int height;
    float match;
};

// Screens no wider than 16:9 fit the reference width (match 0), wider ones its height (match 1).
const ScreenCase SCREENS[] = {
    {"4:3", 1024, 768, CanvasUI::MATCH_WIDTH},
    {"16:9 exactly", 1280, 720, CanvasUI::MATCH_WIDTH},
    {"16:9 at 1920x1080", 1920, 1080, CanvasUI::MATCH_WIDTH},
    {"16:10", 1280, 800, CanvasUI::MATCH_WIDTH},
    {"19.5:9", 2340, 1080, CanvasUI::MATCH_HEIGHT},
    {"21:9", 2560, 1080, CanvasUI::MATCH_HEIGHT},
};

// 1280x720 and 1920x1080 lie exactly on the border between the two matches, where a rounding slip
// in the comparison would tip them over to the height. MatchFor is asked directly first, then the
// same answer is expected from a live canvas after one frame.
TEST_F(CanvasUITest, EachScreenShapeMatchesWidthOrHeightAndTheReferenceFitsOnScreen) {
    for (const ScreenCase& c : SCREENS) {
        SCOPED_TRACE(c.shape);
        EXPECT_EQ(CanvasUI::MatchFor(c.width, c.height), c.match);
        StartScreen(c.width, c.height);
        eng::GameObject* root = MakeCanvas();
        Frame();
        auto* canvas = root->GetComponent<eng::Canvas>();
        EXPECT_EQ(canvas->matchWidthOrHeight, c.match);
        // Whichever side is matched, the whole 1920x1080 reference lies on screen.
        EXPECT_LE(1920 * canvas->ScaleFactor(), c.width + 0.5f);
        // The half pixel allows for rounding. At 1024x768 the width is matched: the scale is 1024
        // / 1920 = 0.533 and the height takes 576 of 768 pixels. At 2560x1080 the height is
        // matched: the scale is 1 and the width takes 1920 of 2560.
        EXPECT_LE(1080 * canvas->ScaleFactor(), c.height + 0.5f);
        world().Destroy(root);
        Frame();
    }
}

TEST_F(CanvasUITest, AResizedScreenIsRefittedOnTheNextFrame) {
    StartScreen(1024, 768);
    auto* canvas = MakeCanvas()->GetComponent<eng::Canvas>();
    Frame();
    ASSERT_EQ(canvas->matchWidthOrHeight, CanvasUI::MATCH_WIDTH);
    EXPECT_NEAR(canvas->ScaleFactor(), 1024.0f / 1920, 1e-4f);

    StartScreen(2340, 1080); // the window dragged out to a phone-wide shape
    Frame();
    EXPECT_EQ(canvas->matchWidthOrHeight, CanvasUI::MATCH_HEIGHT);
    // 1080 / 1080 = 1. With the old match to the width it would be 2340 / 1920 = 1.22, and the
    // reference would stand 1316 pixels tall on a screen of 1080.
    EXPECT_NEAR(canvas->ScaleFactor(), 1.0f, 1e-4f);

    StartScreen(1280, 720); // and back to 16:9
    Frame();
    EXPECT_EQ(canvas->matchWidthOrHeight, CanvasUI::MATCH_WIDTH);
    EXPECT_NEAR(canvas->ScaleFactor(), 1280.0f / 1920, 1e-4f);
}

TEST_F(CanvasUITest, EveryButtonOfTheTreeHiddenOrNotLosesItsStateLook) {
    eng::GameObject* root = MakeCanvas();
    eng::GameObject* panel = MakeChild("Panel", root);
    game::ButtonUI* shown = MakeButton("Shown", panel);
    eng::GameObject* hiddenPanel = MakeChild("Hidden", root);
    game::ButtonUI* hidden = MakeButton("Deep", hiddenPanel);
    // Switched off before the first frame, so the canvas has to look into inactive branches to
    // reach this button.
    hiddenPanel->SetActive(false);
    Frame();
    for (game::ButtonUI* b : {shown, hidden})
        EXPECT_EQ(b->gameObject()->GetComponent<eng::Button>()->transition, eng::SelectionTransition::None)
            << b->gameObject()->Name();
}

TEST_F(CanvasUITest, SelectSomethingReachesOnlyFramesWhoseOwnObjectIsActive) {
    eng::GameObject* root = MakeCanvas();
    eng::GameObject* shownFrame = MakeChild("Shown frame", root);
    eng::GameObject* hiddenFrame = MakeChild("Hidden frame", root);
    game::ButtonUI* shownButton = MakeButton("A", shownFrame);
    game::ButtonUI* hiddenButton = MakeButton("B", hiddenFrame);
    shownFrame->AddComponent<game::FrameUI>()->defaultSelect =
        shownButton->gameObject()->GetComponent<eng::Button>();
    hiddenFrame->AddComponent<game::FrameUI>()->defaultSelect =
        hiddenButton->gameObject()->GetComponent<eng::Button>();
    hiddenFrame->SetActive(false);
    Frame();
    // The frame just run may have selected something already. With the selection cleared, the
    // result comes from the call below, and B selected would mean that the hidden frame was
    // reached.
    events->ClearSelection();
    CanvasUI::SelectSomething();
    EXPECT_EQ(events->CurrentSelectedGameObject(), shownButton->gameObject());
}

} // namespace
