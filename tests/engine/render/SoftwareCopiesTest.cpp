// The shortcuts of the software renderer: sheets drawn from a doubled copy, opaque frames copied without
// blending, stretched copies cut to the picture, and interface parts kept stretched.
#include "RenderFixture.h"

#include "engine/assets/Resources.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/StretchedParts.h"
#include "engine/render/TextureCache.h"

namespace eng::test {
namespace {

struct ClipCase {
    const char* what;
    SDL_Rect src, dst;
    bool drawn;
    SDL_Rect clippedSrc, clippedDst;
};

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

std::string Describe(const SDL_Rect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
           std::to_string(r.h);
}

TEST(ClipStretched, CutsAStretchedCopyToThePictureOnWholeSourcePixels) {
    const ClipCase cases[] = {
        {"inside, left alone", {0, 0, 10, 10}, {5, 5, 30, 30}, true, {0, 0, 10, 10}, {5, 5, 30, 30}},
        {"a plain copy is SDL's to clip",
         {0, 0, 16, 16},
         {-8, -8, 16, 16},
         true,
         {0, 0, 16, 16},
         {-8, -8, 16, 16}},
        {"half off the left at twice the size",
         {0, 0, 20, 10},
         {-10, 0, 40, 20},
         true,
         {5, 0, 15, 10},
         {0, 0, 30, 20}},
        {"off the bottom right", {4, 4, 10, 10}, {620, 350, 30, 30}, true, {4, 4, 7, 4}, {620, 350, 20, 10}},
        {"a sky a little larger than the view",
         {0, 0, 640, 360},
         {-2, -1, 644, 362},
         true,
         {1, 0, 638, 360},
         {0, 0, 640, 360}},
        {"wholly outside", {0, 0, 10, 10}, {-40, 0, 20, 20}, false, {}, {}},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_Rect src = c.src, dst = c.dst;
        ASSERT_EQ(RenderContext::ClipStretched(src, dst), c.drawn);
        if (!c.drawn) continue;
        EXPECT_TRUE(SameRect(src, c.clippedSrc)) << Describe(src);
        EXPECT_TRUE(SameRect(dst, c.clippedDst)) << Describe(dst);
    }
}

class SoftwareCopiesTest : public RenderTest {
protected:
    // A sheet whose second frame has a see-through half: the left 8 columns clear, the right ones opaque
    // white.
    void WriteSeeThroughSheet() {
        SurfacePtr sheet(SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_TRUE(sheet);
        SDL_FillRect(sheet.get(), nullptr, SDL_MapRGBA(sheet->format, 0, 0, 0, 0));
        SDL_Rect opaque{0, 0, 16, 16}, white{24, 0, 8, 16};
        SDL_FillRect(sheet.get(), &opaque, SDL_MapRGBA(sheet->format, 220, 40, 40, 255));
        SDL_FillRect(sheet.get(), &white, SDL_MapRGBA(sheet->format, 255, 255, 255, 255));
        ASSERT_EQ(IMG_SavePNG(sheet.get(), (root.Path() / "Art/Glass.png").c_str()), 0);
        root.Write("Art/Glass.json", R"({"image": "Glass.png", "pixelsPerUnit": 16, "frames": [
            {"name": "solid", "x": 0, "y": 0, "w": 16, "h": 16},
            {"name": "half", "x": 16, "y": 0, "w": 16, "h": 16}]})");
    }
};

TEST_F(SoftwareCopiesTest, OnlyFramesWithoutASeeThroughPixelAreOpaque) {
    WriteSeeThroughSheet();
    Resources resources(root.Path());
    SpriteSheet::RegisterLoader();
    auto sheet = resources.Get<SpriteSheet>("Art/Glass");
    ASSERT_TRUE(sheet && !sheet->IsPlaceholder());
    EXPECT_TRUE(sheet->FindFrame("solid")->opaque);
    EXPECT_FALSE(sheet->FindFrame("half")->opaque);
}

// Through the doubled sheet and the plain copy, the frames land where they would stretched and blended: the
// see-through half shows what lies below, the opaque frame hides it, and no neighbouring frame bleeds in.
TEST_F(SoftwareCopiesTest, DoubledAndOpaqueFramesDrawWhatTheStretchWould) {
    WriteSeeThroughSheet();
    StartRender(640, 360);
    MakeCamera({0, 0});
    MakeSprite("Art/Solid#green", {0, 0, 0}, "Default", 0)->transform().SetLocalScale(Vec2{8, 8});
    MakeSprite("Art/Glass#half", {0, 0, 0}, "Default", 1);
    MakeSprite("Art/Glass#solid", {2, 0, 0}, "Default", 1);
    MakeSprite("Art/Glass#half", {-3, 0, 0}, "Default", 1)->transform().SetLocalScale(Vec2{1.5f, 1.5f});
    SurfacePtr shot = DrawAndRead();
    ASSERT_TRUE(shot);
    // One unit is 32 picture pixels at the picture's own size; the one-unit frames are centred on their
    // spots.
    const int cx = 320, cy = 180;
    EXPECT_EQ(PixelAt(shot.get(), cx - 10, cy), GREEN) << "the clear half shows the sprite below";
    EXPECT_EQ(PixelAt(shot.get(), cx + 10, cy), (Rgb{255, 255, 255}));
    EXPECT_EQ(PixelAt(shot.get(), cx + 64 - 15, cy - 15), RED);
    EXPECT_EQ(PixelAt(shot.get(), cx + 64 + 15, cy + 15), RED);
    EXPECT_EQ(PixelAt(shot.get(), cx + 64 + 17, cy), GREEN);
    // At one and a half times: 48 pixels wide, the white half from its middle on.
    EXPECT_EQ(PixelAt(shot.get(), cx - 96 - 2, cy), GREEN);
    EXPECT_EQ(PixelAt(shot.get(), cx - 96 + 2, cy), (Rgb{255, 255, 255}));
    EXPECT_EQ(PixelAt(shot.get(), cx - 96 + 23, cy), (Rgb{255, 255, 255}));
    EXPECT_EQ(PixelAt(shot.get(), cx - 96 + 25, cy), GREEN);
}

TEST_F(SoftwareCopiesTest, StretchedPartsShowTheStretchAndGoWhenUnused) {
    WriteSeeThroughSheet();
    StartRender(640, 360);
    SDL_Renderer* renderer = render->Renderer();
    ASSERT_TRUE(renderer);
    Resources resources(root.Path());
    SpriteSheet::RegisterLoader();
    auto sheet = resources.Get<SpriteSheet>("Art/Glass");
    StretchedParts parts(renderer);
    const SDL_Rect half{16, 0, 16, 16};

    SDL_Texture* part = parts.Get(sheet, half, 40, 24);
    ASSERT_TRUE(part);
    EXPECT_EQ(parts.Get(sheet, half, 40, 24), part) << "the same size is made once";
    EXPECT_EQ(parts.Get(sheet, half, 16, 16), nullptr) << "a part at its own size needs no copy";
    EXPECT_EQ(parts.Get(sheet, half, 4096, 4096), nullptr) << "over the budget it is stretched as drawn";

    // Drawn 1:1 it matches SDL's own stretch of the sheet, the clear half and the edge between included.
    TextureCache textures(renderer);
    SDL_Texture* whole = textures.Get(sheet);
    ASSERT_TRUE(whole);
    auto drawBoth = [&](SDL_Texture* texture, const SDL_Rect& from) {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 10, 20, 30, 255);
        SDL_RenderClear(renderer);
        SDL_Rect to{100, 50, 40, 24};
        SDL_RenderCopy(renderer, texture, &from, &to);
        return render->window().ReadPixels();
    };
    SurfacePtr stretched = drawBoth(whole, half);
    SurfacePtr kept = drawBoth(part, SDL_Rect{0, 0, 40, 24});
    ASSERT_TRUE(stretched && kept);
    for (int y = 48; y < 76; ++y)
        for (int x = 98; x < 142; ++x)
            ASSERT_EQ(PixelAt(kept.get(), x, y), PixelAt(stretched.get(), x, y)) << x << "," << y;
    EXPECT_EQ(PixelAt(kept.get(), 100 + 39, 60), (Rgb{255, 255, 255}));
    EXPECT_EQ(PixelAt(kept.get(), 100, 60), BACKGROUND);

    for (int frame = 0; frame < StretchedParts::FRAMES_KEPT_UNUSED; ++frame)
        parts.EndFrame();
    EXPECT_EQ(parts.Count(), 1u) << "kept while it may be drawn again";
    parts.EndFrame();
    EXPECT_EQ(parts.Count(), 0u);
    EXPECT_EQ(parts.Bytes(), 0u);
}

} // namespace
} // namespace eng::test
