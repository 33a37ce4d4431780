// Canvas scaling on common screen shapes, and anchors, pivots and offsets placing rectangles.

#include "UiFixture.h"

namespace eng::test {
namespace {

// Two tables of cases drive most of the checks: one refits a canvas to a screen size and compares
// its scale, the other places a bare RectTransform in a fixed parent. Positions and sizes are
// given in canvas units with y pointing up, while resulting rectangles are in screen pixels with y
// pointing down from the top-left. The remaining tests cover refitting, nesting and the offset
// form of a placement. In ScaleCase, match 0 follows the width against 1920, match 1 the height
// against 1080, and values between blend the two.
struct ScaleCase {
    const char* name;
    int width, height;
    float match;
    float expected;
};

class CanvasScaleTest : public UiTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaleTest, ScaleFollowsTheMatchedAxis) {
    const ScaleCase& c = GetParam();
    Canvas* canvas = MakeCanvas(0, c.match);
    canvas->Refit(c.width, c.height);
    EXPECT_NEAR(canvas->ScaleFactor(), c.expected, 1e-4f);

    // A corner-anchored box stays in its corner on every shape, at the canvas's scale.
    GameObject* o = MakeObject("Corner", canvas->gameObject());
    // Centred 50 units in from the corner with a size of 100, the box touches both screen edges
    // exactly, whatever the scale.
    RectTransform* r = Place(o, {-50, 50}, {100, 100});
    // Anchor (1, 0) is the bottom-right corner. In screen pixels that is the largest x and the
    // largest y, which is why both sums below equal the screen size.
    r->anchorMin = r->anchorMax = {1, 0};
    Rect screen = r->ScreenRect();
    EXPECT_NEAR(screen.x + screen.w, c.width, 1e-3f);
    EXPECT_NEAR(screen.y + screen.h, c.height, 1e-3f);
    EXPECT_NEAR(screen.w, 100 * c.expected, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaleTest,
                         ::testing::Values(ScaleCase{"FourThreeWidth", 1024, 768, 0, 1024.0f / 1920},
                                           ScaleCase{"FourThreeHeight", 1024, 768, 1, 768.0f / 1080},
                                           ScaleCase{"SixteenNineWidth", 1280, 720, 0, 1280.0f / 1920},
                                           ScaleCase{"SixteenNineHeight", 1280, 720, 1, 720.0f / 1080},
                                           ScaleCase{"UltraWideWidth", 2560, 1080, 0, 2560.0f / 1920},
                                           ScaleCase{"UltraWideHeight", 2560, 1080, 1, 1.0f},
                                           // Half-way blends in log space: sqrt(4/3 * 1).
                                           ScaleCase{"UltraWideBlend", 2560, 1080, 0.5f, 1.1547005f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(UiTest, CanvasRefitsWhenTheScreenSizeChanges) {
    // Has to come before the canvas is created, because the canvas picks up the screen size when
    // it is enabled. No Refit or frame is needed for the first check.
    StartRender(960, 540);
    Canvas* canvas = world().CreateObject("Canvas")->AddComponent<Canvas>();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f) << "an enabled canvas takes the render system's screen";
    // Both sizes are 16:9, so width and height give the same factor and the match setting plays no
    // part: 960 / 1920 is 0.5 and 3840 / 1920 is 2.
    canvas->Refit(3840, 2160);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
    EXPECT_EQ(canvas->ScreenRect(), (Rect{0, 0, 3840, 2160}));
}

struct AnchorCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, position, size;
    Rect expected; // screen pixels in a 1000x500 parent at the top-left of the screen, scale 2
};

class AnchorTest : public UiTest, public ::testing::WithParamInterface<AnchorCase> {};

// The RectTransform stands alone, without a game object or canvas, so PlaceIn is given the parent
// rectangle and the scale directly.
TEST_P(AnchorTest, PlacesTheRectangleInItsParent) {
    const AnchorCase& c = GetParam();
    RectTransform r;
    r.anchorMin = c.anchorMin;
    r.anchorMax = c.anchorMax;
    r.pivot = c.pivot;
    r.anchoredPosition = c.position;
    r.sizeDelta = c.size;
    Rect got = r.PlaceIn({0, 0, 1000, 500}, 2);
    EXPECT_NEAR(got.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(got.y, c.expected.y, 1e-3f);
    EXPECT_NEAR(got.w, c.expected.w, 1e-3f);
    EXPECT_NEAR(got.h, c.expected.h, 1e-3f);
}

// In CentreMovedUpRight the anchor is the parent's centre (500, 250). The position (10, 20) at
// scale 2 moves it 20 right and 40 up to (520, 210), and half of 200 by 100 taken off gives (420,
// 160). Where the anchors are apart, size is added to the area between them: StretchedWithInset
// gives 1000 - 40 by 500 - 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorTest,
    ::testing::Values(
        AnchorCase{"CentredPivotCentre",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0, 0},
                   {100, 50},
                   {400, 200, 200, 100}},
        AnchorCase{"CentreMovedUpRight",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {10, 20},
                   {100, 50},
                   {420, 160, 200, 100}},
        AnchorCase{
            "BottomLeftPivotBottomLeft", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {100, 50}, {10, 390, 200, 100}},
        AnchorCase{"TopRightPivotTopRight", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50}, {800, 0, 200, 100}},
        AnchorCase{
            "StretchedWithInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {20, 10, 960, 480}},
        AnchorCase{"TopStripe", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 40}, {0, 20, 1000, 80}},
        AnchorCase{"LeftHalfPivotRight", {0, 0}, {0.5f, 1}, {1, 0.5f}, {0, 0}, {0, 0}, {0, 0, 500, 500}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(UiTest, NestedRectanglesPlaceInTheirParentAndHideWithIt) {
    Canvas* canvas = MakeCanvas();
    canvas->Refit(960, 540);
    GameObject* panel = MakeObject("Panel", canvas->gameObject());
    // At scale 0.5 the panel is 400 by 200 pixels in the middle of the screen, covering x 280 to
    // 680 and y 170 to 370.
    Place(panel, {0, 0}, {800, 400});
    GameObject* child = MakeObject("Child", panel);
    RectTransform* r = Place(child, {0, 0}, {0, 0});
    // With a zero size the child fills its anchor area exactly: the right half and the lower half
    // of the panel, so x 480 to 680 and y 270 to 370.
    r->anchorMin = {0.5f, 0};
    r->anchorMax = {1, 0.5f};
    EXPECT_EQ(r->ScreenRect(), (Rect{480, 270, 200, 100}));

    Vec2 corners[4];
    r->GetWorldCorners(corners);
    // Corner 0 is the bottom-left and corner 2 the top-right, so the first has the larger y on
    // screen.
    EXPECT_EQ(corners[0], (Vec2{480, 370}));
    EXPECT_EQ(corners[2], (Vec2{680, 270}));

    // Only the panel is switched off. The child's own active flag is untouched, so its visibility
    // must come from the parent.
    panel->SetActive(false);
    EXPECT_FALSE(r->IsVisible());
}

TEST_F(UiTest, OffsetsAreTheSamePlacementAsSizeAndPosition) {
    RectTransform r;
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    // An off-centre pivot makes the test stricter, since the setters must work it into the
    // position. The offsets here equal a size of (-40, -60) and a position of (0, -25).
    r.pivot = {0.25f, 0.75f};
    r.SetOffsetMin({10, 20});
    r.SetOffsetMax({-30, -40});
    // Read back after both setters have run, so setting the upper edge must have left the lower
    // one in place.
    EXPECT_EQ(r.OffsetMin(), (Vec2{10, 20}));
    EXPECT_EQ(r.OffsetMax(), (Vec2{-30, -40}));
    // The top inset of 40 becomes y, and the height is 500 - 20 - 40 = 440.
    EXPECT_EQ(r.PlaceIn({0, 0, 1000, 500}, 1), (Rect{10, 40, 960, 440}));
}

} // namespace
} // namespace eng::test
