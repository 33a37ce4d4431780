// Collision outlines of solid tile layers: seams cancel, loops close, orientation and points stay clean.
#include "engine/tiled/SolidOutlineBuilder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

namespace eng {
namespace {

using testing::ElementsAre;
using Loop = std::vector<WorldPoint>;

// Tile 0 has no shapes (a full square); 1 is a slope rising to the right; 2 a low slope rising to half
// height; 3 a slab filling the bottom half.
std::vector<TiledTileset> TestTilesets() {
    TiledTileset set;
    set.firstGid = 1;
    set.tileWidth = set.tileHeight = 16;
    set.tileCount = 4;
    set.columns = 4;
    set.tiles = {{.id = 1, .collision = {{{0, 16}, {16, 16}, {16, 0}}}},
                 {.id = 2, .collision = {{{0, 16}, {16, 16}, {16, 8}}}},
                 {.id = 3, .collision = {{{0, 8}, {16, 8}, {16, 16}, {0, 16}}}}};
    return {set};
}

const std::uint32_t H = TiledCell::FLIP_HORIZONTAL;

// '#' full tile, '/' slope, '\' the slope flipped, '_' slab, '.' empty; the first row is the top one.
TiledLayer LayerFrom(const std::vector<std::string>& rows) {
    const std::map<char, std::uint32_t> gids{{'.', 0}, {'#', 1}, {'/', 2}, {'\\', 2 | H}, {'_', 4}};
    TiledLayer layer;
    layer.height = static_cast<int>(rows.size());
    layer.width = static_cast<int>(rows[0].size());
    for (const std::string& row : rows)
        for (char c : row)
            layer.cells.push_back(TiledCell::FromRaw(gids.at(c)));
    return layer;
}

std::vector<Loop> Outlines(const TiledLayer& layer) {
    return BuildSolidOutlines(layer, TestTilesets(), TiledCoordinates(layer.height, 16, 16));
}

double SignedArea(const Loop& loop) {
    double sum = 0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const WorldPoint a = loop[i], b = loop[(i + 1) % loop.size()];
        sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return sum / 2;
}

// What every outline must satisfy to make a Box2D chain loop.
void ExpectCleanLoops(const std::vector<Loop>& loops) {
    for (const Loop& loop : loops) {
        ASSERT_GE(loop.size(), 3u);
        std::set<std::pair<float, float>> seen;
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const WorldPoint a = loop[(i + loop.size() - 1) % loop.size()], b = loop[i],
                             c = loop[(i + 1) % loop.size()];
            EXPECT_TRUE(seen.insert({b.x, b.y}).second) << "repeated point " << b.x << "," << b.y;
            EXPECT_GT(std::hypot(c.x - b.x, c.y - b.y), 0.005) << "edge shorter than Box2D accepts";
            const double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
            EXPECT_NE(cross, 0) << "collinear point " << b.x << "," << b.y;
        }
    }
}

struct OutlineCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<Loop> loops;
};

TEST(SolidOutlineBuilder, TracesTheShapesLevelsAreBuiltFrom) {
    const OutlineCase cases[] = {
        {"flat floor", {"####"}, {{{0, 0}, {4, 0}, {4, 1}, {0, 1}}}},
        {"L-shape", {"#..", "###"}, {{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 2}, {0, 2}}}},
        {"hole: clockwise inside the counter-clockwise outer loop",
         {"###", "#.#", "###"},
         {{{0, 0}, {3, 0}, {3, 3}, {0, 3}}, {{1, 1}, {1, 2}, {2, 2}, {2, 1}}}},
        {"slope between two floors", {"../##", "#####"}, {{{0, 0}, {5, 0}, {5, 2}, {3, 2}, {2, 1}, {0, 1}}}},
        {"valley of a flipped and a plain slope",
         {"#\\/#", "####"},
         {{{0, 0}, {4, 0}, {4, 2}, {3, 2}, {2, 1}, {1, 2}, {0, 2}}}},
        {"two islands", {"##..#"}, {{{0, 0}, {2, 0}, {2, 1}, {0, 1}}, {{4, 0}, {5, 0}, {5, 1}, {4, 1}}}},
        {"diagonal touch",
         {".#", "#."},
         {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{1, 1}, {2, 1}, {2, 2}, {1, 2}}}},
        {"other diagonal touch",
         {"#.", ".#"},
         {{{1, 0}, {2, 0}, {2, 1}, {1, 1}}, {{0, 1}, {1, 1}, {1, 2}, {0, 2}}}},
        {"holes touching at a corner part into two loops",
         {"####", "#.##", "##.#", "####"},
         {{{0, 0}, {4, 0}, {4, 4}, {0, 4}},
          {{2, 1}, {2, 2}, {3, 2}, {3, 1}},
          {{1, 2}, {1, 3}, {2, 3}, {2, 2}}}},
        {"half-height slab beside a full tile: the shared stretch cancels, the rest stays",
         {"#_"},
         {{{0, 0}, {2, 0}, {2, 0.5f}, {1, 0.5f}, {1, 1}, {0, 1}}}},
        {"slab on a full tile", {"_", "#"}, {{{0, 0}, {1, 0}, {1, 1.5f}, {0, 1.5f}}}},
        {"slab under a full tile leaves a gap",
         {"#", "_"},
         {{{0, 0}, {1, 0}, {1, 0.5f}, {0, 0.5f}}, {{0, 1}, {1, 1}, {1, 2}, {0, 2}}}},
        {"slope rising from a full tile's foot touches it at one point only",
         {"#/"},
         {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{1, 0}, {2, 0}, {2, 1}}}},
        {"empty layer", {"...", "..."}, {}},
    };
    for (const OutlineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Loop> loops = Outlines(LayerFrom(c.rows));
        EXPECT_EQ(loops, c.loops);
        ExpectCleanLoops(loops);
    }
}

struct FlipCase {
    const char* name;
    std::uint32_t flags;
    Loop loop;
};

// One cell of the low slope (rising to half height on the right), under every flip: diagonal first, then
// horizontal, then vertical, as Tiled draws it.
TEST(SolidOutlineBuilder, FlipsTileShapesAsTiledDrawsThem) {
    const std::uint32_t V = TiledCell::FLIP_VERTICAL, D = TiledCell::FLIP_DIAGONAL;
    const FlipCase cases[] = {
        {"plain", 0, {{0, 0}, {1, 0}, {1, 0.5f}}},
        {"horizontal", H, {{0, 0}, {1, 0}, {0, 0.5f}}},
        {"vertical", V, {{1, 0.5f}, {1, 1}, {0, 1}}},
        {"diagonal", D, {{0.5f, 0}, {1, 0}, {1, 1}}},
        {"turned a quarter clockwise", D | H, {{0, 0}, {0.5f, 0}, {0, 1}}},
        {"turned half way", H | V, {{0, 0.5f}, {1, 1}, {0, 1}}},
        {"hexagonal bit alone changes nothing", TiledCell::ROTATE_HEXAGONAL_120, {{0, 0}, {1, 0}, {1, 0.5f}}},
    };
    for (const FlipCase& c : cases) {
        SCOPED_TRACE(c.name);
        TiledLayer layer;
        layer.width = layer.height = 1;
        layer.cells = {TiledCell::FromRaw(3 | c.flags)};
        const std::vector<Loop> loops = Outlines(layer);
        EXPECT_THAT(loops, ElementsAre(c.loop));
        ASSERT_EQ(loops.size(), 1u);
        EXPECT_GT(SignedArea(loops[0]), 0); // flips turn shapes over; the outline must not follow
    }
}

TEST(SolidOutlineBuilder, AppliesLayerOffsetAndTileSize) {
    TiledLayer layer = LayerFrom({"##"});
    layer.offset = {8, -16}; // half a tile right, a tile up
    EXPECT_THAT(Outlines(layer), ElementsAre(Loop{{0.5f, 1}, {2.5f, 1}, {2.5f, 2}, {0.5f, 2}}));

    // 32-pixel tiles are still one unit each, and a map taller than the layer keeps rows counted from its
    // top.
    EXPECT_THAT(BuildSolidOutlines(LayerFrom({"#"}), {}, TiledCoordinates(3, 32, 32)),
                ElementsAre(Loop{{0, 2}, {1, 2}, {1, 3}, {0, 3}}));
}

TEST(SolidOutlineBuilder, UsesTheMapsTilesetsAndTheLayersOwnCells) {
    TiledMap map;
    map.width = 3;
    map.height = 1;
    map.tileWidth = map.tileHeight = 16;
    map.tilesets = TestTilesets();
    map.layers = {LayerFrom({"/#."})};
    EXPECT_THAT(BuildSolidOutlines(map, map.layers[0]), ElementsAre(Loop{{0, 0}, {2, 0}, {2, 1}, {1, 1}}));

    TiledLayer objects;
    objects.kind = TiledLayerKind::Object;
    EXPECT_TRUE(BuildSolidOutlines(map, objects).empty());
}

// A busy pseudo-random layer: the loops must enclose exactly the solid area (nothing lost, nothing doubled),
// and every edge must have solid on its left and air on its right.
TEST(SolidOutlineBuilder, BusyLayerKeepsAreaAndPutsSolidOnTheLeftOfEveryEdge) {
    const int width = 40, height = 15;
    std::vector<std::string> rows(height, std::string(width, '.'));
    std::uint32_t seed = 12345;
    auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    for (auto& row : rows)
        for (char& c : row)
            c = "..#####/\\_"[next() % 10];
    const TiledLayer layer = LayerFrom(rows);
    const std::vector<Loop> loops = Outlines(layer);
    ExpectCleanLoops(loops);

    double solidArea = 0;
    for (const auto& row : rows)
        for (char c : row)
            solidArea += c == '#' ? 1 : c == '.' ? 0 : 0.5;
    double loopArea = 0;
    for (const Loop& loop : loops)
        loopArea += SignedArea(loop);
    EXPECT_NEAR(loopArea, solidArea, 1e-6);

    // Solid at a world point, straight from the ASCII: half-tiles by which side of the diagonal or slab line.
    auto solidAt = [&](double x, double y) {
        if (x < 0 || y < 0 || x >= width || y >= height) return false;
        const int column = static_cast<int>(x), row = height - 1 - static_cast<int>(y);
        const double fx = x - column, fy = y - static_cast<int>(y);
        switch (rows[row][column]) {
        case '#':
            return true;
        case '/':
            return fy < fx;
        case '\\':
            return fy < 1 - fx;
        case '_':
            return fy < 0.5;
        default:
            return false;
        }
    };
    for (const Loop& loop : loops) {
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const WorldPoint a = loop[i], b = loop[(i + 1) % loop.size()];
            const double length = std::hypot(b.x - a.x, b.y - a.y);
            const double nx = -(b.y - a.y) / length * 0.01, ny = (b.x - a.x) / length * 0.01; // to the left
            // Fractions that never land on a tile corner or half-corner for edges this short.
            for (double t : {0.23, 0.61, 0.87}) {
                const double mx = a.x + (b.x - a.x) * t, my = a.y + (b.y - a.y) * t;
                EXPECT_TRUE(solidAt(mx + nx, my + ny)) << "air left of " << mx << "," << my;
                EXPECT_FALSE(solidAt(mx - nx, my - ny)) << "solid right of " << mx << "," << my;
            }
        }
    }
}

} // namespace
} // namespace eng
