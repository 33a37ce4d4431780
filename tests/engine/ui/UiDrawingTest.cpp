// What the canvases draw: plain and sprite images where their rectangles are, fill amounts, texts, sort
// order, and missing art or fonts that show instead of stopping the game.

#include "UiFixture.h"

#include "engine/audio/AudioTypes.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

namespace eng::test {
namespace {

// Tests compare these exactly, so they sample points well inside flat colour, away from blended
// edges.
constexpr Rgb BLACK{0, 0, 0};
constexpr Rgb RED{255, 0, 0};
constexpr Rgb GREEN{0, 255, 0};
constexpr Rgb MAGENTA{255, 0, 255};

// All three channels must be bright, so the pure red and green test images never count as text,
// nor do the dim edge pixels of letters.
bool IsLight(Rgb c) {
    return c.r > 150 && c.g > 150 && c.b > 150;
}

// Counts light pixels (a white text) inside a screen rectangle.
int LightPixels(SDL_Surface* s, SDL_Rect area) {
    // The right and bottom edges are exclusive: {180, 140, 600, 60} covers x 180 to 779 and y 140
    // to 199.
    int count = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x)
            if (IsLight(UiTest::PixelAt(s, x, y))) ++count;
    return count;
}

// A 960x540 screen: the 1920x1080 canvas at half scale.
class UiDrawingTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // At this size canvas point (x, y) lands on screen (480 + x / 2, 270 - y / 2), with canvas
        // y pointing up. For example, (-700, 400) becomes (130, 70). The sample points in these
        // tests are worked out this way.
        StartRender(960, 540);
        canvas = MakeCanvas();
    }
    Canvas* canvas = nullptr;
};

TEST_F(UiDrawingTest, ImagesDrawInTheirRectanglesLaterSiblingsOnTop) {
    // Red covers screen x 280 to 480 and green 380 to 580, so they overlap from 380 to 480.
    MakeImage("Red", canvas->gameObject(), {-200, 0}, {400, 400}, {1, 0, 0, 1});
    MakeImage("Green", canvas->gameObject(), {0, 0}, {400, 400}, {0, 1, 0, 1});
    SurfacePtr shot = DrawAndRead();
    EXPECT_EQ(PixelAt(shot.get(), 300, 270), RED);   // canvas x -360: only the red one
    EXPECT_EQ(PixelAt(shot.get(), 420, 270), GREEN); // canvas x -120: both, the later one wins
    EXPECT_EQ(PixelAt(shot.get(), 700, 270), BLACK);
}

TEST_F(UiDrawingTest, CanvasesDrawInSortOrder) {
    // Both the canvas order and the order in which the images are made are arranged so that green
    // would win if creation time decided.
    Canvas* front = MakeCanvas(1);
    MakeImage("Front", front->gameObject(), {0, 0}, {200, 200}, {1, 0, 0, 1});
    MakeImage("Back", canvas->gameObject(), {0, 0}, {200, 200}, {0, 1, 0, 1}); // created later, sorted below
    EXPECT_EQ(PixelAt(DrawAndRead().get(), 480, 270), RED);
}

struct FillCase {
    const char* name;
    FillMethod method;
    // The cases use 0 for left or bottom and 1 for right.
    int origin;
    float amount;
    SDL_Point filled, empty; // screen points inside and outside the filled part
};

class FillTest : public UiDrawingTest, public ::testing::WithParamInterface<FillCase> {};

// The bar spans screen x 280..680 and y 220..320.
TEST_P(FillTest, DrawsOnlyTheFilledPart) {
    const FillCase& c = GetParam();
    Image* bar = MakeImage("Bar", canvas->gameObject(), {0, 0}, {800, 200}, {0, 1, 0, 1});
    bar->type = ImageType::Filled;
    bar->fillMethod = c.method;
    bar->fillOrigin = c.origin;
    bar->fillAmount = c.amount;
    SurfacePtr shot = DrawAndRead();
    EXPECT_EQ(PixelAt(shot.get(), c.filled.x, c.filled.y), GREEN);
    EXPECT_EQ(PixelAt(shot.get(), c.empty.x, c.empty.y), BLACK);
}

// The bar is 400 pixels wide, so a quarter is 100: from the left it ends at x 380, between samples
// 370 and 390, and from the right it begins at 580. Half of the height from the bottom is y 270 to
// 320. An amount of 3 must stop at the bar's own edge, x 680.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillTest,
    ::testing::Values(FillCase{"QuarterFromLeft", FillMethod::Horizontal, 0, 0.25f, {370, 270}, {390, 270}},
                      FillCase{"QuarterFromRight", FillMethod::Horizontal, 1, 0.25f, {670, 270}, {570, 270}},
                      FillCase{"HalfFromBottom", FillMethod::Vertical, 0, 0.5f, {480, 310}, {480, 230}},
                      FillCase{"OverfullIsFull", FillMethod::Horizontal, 0, 3.0f, {675, 270}, {700, 270}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(UiDrawingTest, EmptyFillDrawsNothing) {
    Image* bar = MakeImage("Bar", canvas->gameObject(), {0, 0}, {800, 200}, {0, 1, 0, 1});
    bar->type = ImageType::Filled;
    bar->fillAmount = 0;
    // Five pixels inside the bar's left edge at 280, where even a thin remnant of a fill from the
    // left would show.
    EXPECT_EQ(PixelAt(DrawAndRead().get(), 285, 270), BLACK);
}

TEST_F(UiDrawingTest, SlicedSpriteKeepsItsBordersAndFillsItsMiddle) {
    // The kit's panel: a dark outline, a gold frame 20 image pixels wide, a slate middle.
    Image* panel = MakeImage("Panel", canvas->gameObject(), {0, 0}, {1200, 800}, Color::White());
    panel->sprite = "UI/Kit#panel";
    panel->type = ImageType::Sliced;
    SurfacePtr shot = DrawAndRead();
    // Panel covers screen 180..780 x 70..470; at half scale the frame is 10 pixels wide.
    Rgb middle = PixelAt(shot.get(), 480, 270);
    // The frame covers x 180 to 190, so 185 lies within it and 192 just beyond. If the whole
    // picture were stretched, the frame would be wider than 10 pixels and reach 192.
    Rgb frame = PixelAt(shot.get(), 185, 270);
    EXPECT_EQ(middle, (Rgb{0x34, 0x41, 0x6b})) << "the slate middle stretches";
    EXPECT_GT(frame.r, 200) << "the gold frame keeps its width at the edge, got " << frame;
    EXPECT_EQ(PixelAt(shot.get(), 192, 270), middle) << "the frame does not stretch inwards";
}

TEST_F(UiDrawingTest, MissingSpriteDrawsMagentaAndLogsOnce) {
    // The error count is shared by the whole process, so it is cleared before the exact count
    // below.
    Log::ResetCounts();
    Image* image = MakeImage("Lost", canvas->gameObject(), {0, 0}, {200, 200}, {0, 1, 0, 1});
    image->sprite = "UI/NoSuchSheet#frame";
    SurfacePtr shot = DrawAndRead();
    // The second draw shows that the error is not repeated on each frame.
    DrawAndRead();
    EXPECT_EQ(PixelAt(shot.get(), 480, 270), MAGENTA);
    EXPECT_EQ(Log::ErrorCount(), 1);
}

TEST_F(UiDrawingTest, SetNativeSizeTakesTheSpritesPicture) {
    Image* image = MakeImage("Medal", canvas->gameObject(), {0, 0}, {10, 10}, Color::White());
    image->sprite = "UI/Kit#medal";
    image->SetNativeSize();
    EXPECT_EQ(image->GetRectTransform()->sizeDelta, (Vec2{64, 72}));
}

TEST_F(UiDrawingTest, TextAndImageShowWhereExpectedInAllThreeLanguages) {
    MakeImage("Swatch", canvas->gameObject(), {-700, 400}, {200, 200}, {1, 0, 0, 1});
    const char* lines[] = {"Hello there", "Привет всем", "Вітаю, друзі"};
    for (int i = 0; i < 3; ++i) {
        GameObject* o = MakeObject("Line", canvas->gameObject());
        // Canvas y of 200, 0 and -200 puts the line centres at screen y 170, 270 and 370, each 60
        // pixels high.
        Place(o, {0, 200.0f - 200 * i}, {1200, 120});
        Text* t = o->AddComponent<Text>();
        t->text = lines[i];
        t->fontSize = 64;
        t->alignment = TextAnchor::MiddleCenter;
    }
    SurfacePtr shot = DrawAndRead();
    EXPECT_EQ(PixelAt(shot.get(), 130, 70), RED);
    // Each line lies in its own band (screen y 140..200, 240..300, 340..400) and nowhere else.
    for (int band : {140, 240, 340})
        EXPECT_GT(LightPixels(shot.get(), {180, band, 600, 60}), 300) << band;
    EXPECT_EQ(LightPixels(shot.get(), {180, 205, 600, 30}), 0);
    // The swatch lies in this area too, but it is pure red and so not counted as light.
    EXPECT_EQ(LightPixels(shot.get(), {0, 0, 170, 540}), 0) << "centred text stays away from the left side";
}

TEST_F(UiDrawingTest, CapitalsAreRightForCyrillicAndTagsKeepTheirColour) {
    GameObject* o = MakeObject("Label", canvas->gameObject());
    Place(o, {0, 0}, {1600, 200});
    Text* t = o->AddComponent<Text>();
    t->text = "ґанок <color=#ff0000>їжак</color>";
    t->upperCase = true;
    // The tag itself is capitalised as well, so the colour check below also shows that tags are
    // recognised in capitals. The Cyrillic letters take several bytes in UTF-8, so converting byte
    // by byte would not do.
    EXPECT_EQ(t->ShownText(), "ҐАНОК <COLOR=#FF0000>ЇЖАК</COLOR>");
    t->fontSize = 100;
    t->alignment = TextAnchor::MiddleCenter;
    SurfacePtr shot = DrawAndRead();
    int reds = 0;
    // Scans one row through the middle of the letters, right of the screen's centre, where the
    // second word falls. The low green limit keeps white letters out of the count.
    for (int x = 480; x < 800; ++x)
        if (PixelAt(shot.get(), x, 270).r > 200 && PixelAt(shot.get(), x, 270).g < 60) ++reds;
    EXPECT_GT(reds, 5) << "the tagged word is red";
}

TEST_F(UiDrawingTest, TextPictureIsRemadeOnlyWhenItChanges) {
    GameObject* o = MakeObject("Label", canvas->gameObject());
    Place(o, {0, 0}, {800, 200});
    Text* t = o->AddComponent<Text>();
    t->text = "Score";
    DrawAndRead();
    DrawAndRead();
    // Two draws with the same text share one picture; only the change of text below brings a
    // second.
    EXPECT_EQ(t->PictureVersion(), 1);
    t->text = "Score 10";
    DrawAndRead();
    EXPECT_EQ(t->PictureVersion(), 2);
}

TEST_F(UiDrawingTest, SandboxSceneLoadsSelectsAndDraws) {
    // Comes before the load so that the audio types are known when the scene's objects are built.
    RegisterAudioTypes();
    Log::ResetCounts();
    engine->scenes().LoadScene("UISandbox");
    Frames(2);
    EXPECT_EQ(Log::ErrorCount(), 0);
    EventSystem* events = services().Find<EventSystem>();
    ASSERT_NE(events, nullptr);
    ASSERT_NE(events->CurrentSelectedGameObject(), nullptr);
    EXPECT_EQ(events->CurrentSelectedGameObject()->Name(), "Play");
    // "Play" is at the top of its column, so moving up has to go round to the last entry.
    EXPECT_TRUE(events->Move(MoveDirection::Up));
    EXPECT_EQ(events->CurrentSelectedGameObject()->Name(), "Credits") << "the column wraps round";
    EXPECT_TRUE(events->Submit());
    SurfacePtr shot = DrawAndRead();
    EXPECT_GT(LightPixels(shot.get(), {0, 0, 960, 540}), 1000) << "texts are drawn";
}

} // namespace
} // namespace eng::test
