// Tile maps: cells placed from the object's origin, seams closed by the 1.01 tile scale without uneven art,
// flips as a tile editor stores them, and only the cells in view visited.
#include "RenderFixture.h"

#include "engine/render/TilemapRenderer.h"

namespace eng::test {
namespace {

class TilemapTest : public RenderTest {
protected:
    TilemapRenderer* MakeMap(int width, int height, Vec2 origin) {
        GameObject* o = world().CreateObject("Tiles");
        o->transform().SetPosition(Vec3{origin, 0});
        auto* map = o->AddComponent<TilemapRenderer>();
        map->SetSize(width, height);
        return map;
    }
};

TEST_F(TilemapTest, TilesFillTheirCellsEdgeToEdgeAtTheSeamClosingScale) {
    StartRender(640, 360);
    MakeCamera({0, 0});
    TilemapRenderer* map = MakeMap(4, 2, {-2, -1});
    Affine2 overlap;
    overlap.a = overlap.d = 1.01f;
    map->SetOrientationMatrix(overlap);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            map->SetTile(x, y, (x + y) % 2 ? "Art/Solid#blue" : "Art/Solid#red");
    SurfacePtr frame = DrawAndRead();
    // The map covers picture x 256..383, y 148..211; every cell is exactly 32 pixels.
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 2; ++y) {
            SCOPED_TRACE("cell " + std::to_string(x) + "," + std::to_string(y));
            Rgb want = (x + y) % 2 ? BLUE : RED;
            int left = 256 + 32 * x, top = 212 - 32 * (y + 1);
            EXPECT_EQ(PixelAt(frame.get(), left, top), want);
            EXPECT_EQ(PixelAt(frame.get(), left + 31, top + 31), want);
        }
    }
    EXPECT_EQ(PixelAt(frame.get(), 255, 180), BACKGROUND);
    EXPECT_EQ(PixelAt(frame.get(), 384, 180), BACKGROUND);
    EXPECT_EQ(PixelAt(frame.get(), 300, 147), BACKGROUND);
    EXPECT_EQ(PixelAt(frame.get(), 300, 212), BACKGROUND);
}

struct FlipCase {
    const char* what;
    SpriteFlip flip;
    Rgb topLeft, topRight, bottomLeft;
};

TEST_F(TilemapTest, FlagsFlipTilesTheWayTheEditorStoresThem) {
    // "corner" is blue with a red top-left quarter: wherever the red lands shows the flip.
    const FlipCase cases[] = {
        {"none", {false, false, false}, RED, BLUE, BLUE},
        {"horizontal", {true, false, false}, BLUE, RED, BLUE},
        {"vertical", {false, true, false}, BLUE, BLUE, RED},
        {"diagonal", {false, false, true}, RED, BLUE, BLUE},
        {"diagonal then horizontal", {true, false, true}, BLUE, RED, BLUE},
        {"diagonal then vertical", {false, true, true}, BLUE, BLUE, RED},
    };
    StartRender(640, 360);
    MakeCamera({0, 0});
    TilemapRenderer* map = MakeMap(1, 1, {-0.5f, -0.5f});
    for (const FlipCase& c : cases) {
        SCOPED_TRACE(c.what);
        map->SetTile(0, 0, "Art/Solid#corner", c.flip);
        SurfacePtr frame = DrawAndRead();
        EXPECT_EQ(PixelAt(frame.get(), 306, 166), c.topLeft);
        EXPECT_EQ(PixelAt(frame.get(), 333, 166), c.topRight);
        EXPECT_EQ(PixelAt(frame.get(), 306, 193), c.bottomLeft);
    }
}

TEST_F(TilemapTest, DiagonalFlipSwapsTheAxes) {
    StartRender(640, 360);
    MakeCamera({0, 0});
    TilemapRenderer* map = MakeMap(1, 1, {-0.5f, -0.5f});
    map->SetTile(0, 0, "Art/Solid#split", {false, false, true}); // red left half becomes the top half
    SurfacePtr frame = DrawAndRead();
    EXPECT_EQ(PixelAt(frame.get(), 320, 170), RED);
    EXPECT_EQ(PixelAt(frame.get(), 320, 190), BLUE);
}

TEST_F(TilemapTest, OnlyTheCellsInViewAreDrawn) {
    StartRender(640, 360);
    MakeCamera({100.5f, 20.25f});
    TilemapRenderer* map = MakeMap(200, 40, {0, 0});
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 40; ++y)
            map->SetTile(x, y, "Art/Solid#green");
    EXPECT_EQ(map->TileCount(), 8000);
    SurfacePtr frame = DrawAndRead();
    // The view is 20 x 11.25 cells; a margin of one cell each way is allowed for tiles reaching over.
    EXPECT_GE(render->LastFrame().drawCalls, 20 * 11);
    EXPECT_LE(render->LastFrame().drawCalls, 24 * 16);
    EXPECT_EQ(PixelAt(frame.get(), 0, 0), GREEN);
    EXPECT_EQ(PixelAt(frame.get(), 639, 359), GREEN);
}

TEST_F(TilemapTest, CellsOutsideTheMapAreIgnoredAndClearedCellsAreEmpty) {
    StartRender(640, 360);
    MakeCamera({0, 0});
    TilemapRenderer* map = MakeMap(2, 1, {-1, -0.5f});
    map->SetTile(0, 0, "Art/Solid#red");
    map->SetTile(1, 0, "Art/Solid#red");
    map->SetTile(2, 0, "Art/Solid#blue");
    map->SetTile(-1, 0, "Art/Solid#blue");
    map->ClearTile(1, 0);
    EXPECT_EQ(map->TileCount(), 1);
    EXPECT_EQ(map->TileSprite(0, 0), "Art/Solid#red");
    EXPECT_EQ(map->TileSprite(1, 0), "");
    EXPECT_EQ(map->TileSprite(5, 5), "");
    SurfacePtr frame = DrawAndRead();
    EXPECT_EQ(PixelAt(frame.get(), 300, 180), RED);
    EXPECT_EQ(PixelAt(frame.get(), 340, 180), BACKGROUND);
}

} // namespace
} // namespace eng::test
