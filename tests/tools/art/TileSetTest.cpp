// Tile sets: the grid the game's atlas and Tiled's .tsj must agree on, the rings that keep neighbours from
// bleeding into each other, collision shapes and properties as the level loader reads them, and the errors a
// tile set source can make.
#include "tools/art/PixParser.h"
#include "tools/art/SheetBuilder.h"

#include "engine/render/SpriteAtlas.h"
#include "engine/tiled/SolidOutlineBuilder.h"
#include "engine/tiled/TiledMapLoader.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <unistd.h>

namespace art {
namespace {

namespace fs = std::filesystem;

// These must agree with the g, b and r lines of SOURCE. Six-digit colours are fully opaque, hence
// the alpha of ff.
constexpr Rgba GREEN{0x20, 0xa0, 0x30, 0xff};
constexpr Rgba BROWN{0x60, 0x40, 0x20, 0xff};
constexpr Rgba ROCK{0x80, 0x80, 0x90, 0xff};

// Four-pixel tiles keep the pictures readable here; four tiles in three columns leave two cells empty.
const std::string SOURCE = "tileset 4\n"
                           "columns 3\n"
                           "palette\n"
                           "g #20a030\n"
                           "b #604020\n"
                           "r #808090\n"
                           "\n"
                           "frame fill\n"
                           "bbbb\n"
                           "bbbb\n"
                           "bbbb\n"
                           "bbbb\n"
                           "\n"
                           "frame slope-up shape=slope-up prop.slope=up prop.friction=0.5 prop.solid=true\n"
                           "...g\n"
                           "..gb\n"
                           ".gbb\n"
                           "gbbb\n"
                           "\n"
                           "frame slope-down from=slope-up mirror=x shape=slope-down prop.steps=3\n"
                           "frame rock shape=0,4,4,4,4,2,0,2\n"
                           "rrrr\n"
                           "rrrr\n"
                           "rrrr\n"
                           "rrrr\n";

struct Decoded {
    int w = 0;
    int h = 0;
    std::vector<Rgba> pixels;

    // Pixels lie row by row from the top left; x and y are not range-checked.
    Rgba At(int x, int y) const { return pixels[static_cast<std::size_t>(y * w + x)]; }
};

// stb_image is asked for 4 channels, so each pixel is four RGBA bytes. If decoding fails, the
// result has no pixels, and the tests' checks on the image size stop them before they read any.
Decoded DecodePng(const std::vector<std::uint8_t>& png) {
    Decoded out;
    int channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> data(
        stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &out.w, &out.h, &channels, 4),
        stbi_image_free);
    if (!data) return out;
    for (int i = 0; i < out.w * out.h; ++i)
        out.pixels.push_back(
            {data.get()[i * 4], data.get()[i * 4 + 1], data.get()[i * 4 + 2], data.get()[i * 4 + 3]});
    return out;
}

// A one-row map that uses the tile set from a file beside it, the way a level does.
eng::TiledLoadResult LoadMapWith(const std::string& tileset, const std::vector<int>& gids) {
    // The ids are joined with commas, and the first goes in without one because JSON allows no
    // stray comma.
    std::string data;
    for (int gid : gids)
        data += (data.empty() ? "" : ",") + std::to_string(gid);
    // The map is one row high and as wide as the list. firstgid is 1, so a number in the data is
    // the tile id plus one: 1 places tile 0.
    const std::string map = R"({"type":"map","orientation":"orthogonal","renderorder":"right-down",
        "width":)" + std::to_string(gids.size()) +
                            R"(,"height":1,"tilewidth":4,"tileheight":4,"infinite":false,
        "tilesets":[{"firstgid":1,"source":"Tiles.tsj"}],
        "layers":[{"type":"tilelayer","id":1,"name":"Ground","width":)" +
                            std::to_string(gids.size()) + R"(,"height":1,"x":0,"y":0,
        "visible":true,"opacity":1,"data":[)" +
                            data + "]}]}";
    // The tile set is served from memory. Its source "Tiles.tsj" is looked up in the map's own
    // folder, so the loader asks for /maps/Tiles.tsj; another path counts as not found.
    return eng::ParseTiledMap(map, "/maps/test.tmj",
                              [&](const std::string& path) -> std::optional<std::string> {
                                  if (path == "/maps/Tiles.tsj") return tileset;
                                  return std::nullopt;
                              });
}

TEST(TileSet, AtlasAndTiledCutTheSameTilesFromTheImage) {
    const BuildOutcome built = SheetBuilder::Build(SOURCE, "Tiles.pix", "Tiles.png");
    ASSERT_TRUE(built.Ok()) << built.errors[0];
    std::string error;
    auto atlas = eng::SpriteAtlas::Parse(built.sheet.atlas, "Tiles.json", error);
    ASSERT_TRUE(atlas) << error;
    // The single placed tile does not matter here; the map is only the way to have the engine read
    // the tile set.
    const eng::TiledLoadResult loaded = LoadMapWith(built.sheet.tileset, {1});
    ASSERT_TRUE(loaded) << loaded.error;
    const eng::TiledTileset& tileset = loaded.map->tilesets.at(0);
    const Decoded image = DecodePng(built.sheet.png);

    // The image name in the tile set is relative too and resolves against /maps.
    EXPECT_EQ(tileset.image, "/maps/Tiles.png");
    EXPECT_EQ(tileset.imageWidth, image.w);
    EXPECT_EQ(tileset.imageHeight, image.h);
    // The count is of real tiles, although three columns and two rows give six cells.
    EXPECT_EQ(tileset.tileCount, 4);
    EXPECT_EQ(tileset.columns, 3);
    EXPECT_EQ(atlas->CheckBounds(image.w, image.h), "");
    // Frames are the tile ids, in grid order, and the artist's names point at the same pictures.
    const char* const names[] = {"fill", "slope-up", "slope-down", "rock"};
    for (int id = 0; id < 4; ++id) {
        // Each tile can be found in the atlas twice, under its id written as text and under its
        // frame name.
        const eng::AtlasFrame* frame = atlas->Find(std::to_string(id));
        ASSERT_NE(frame, nullptr) << id;
        const eng::TiledRect rect = tileset.TileRect(id);
        // Whole rectangles are compared at once. The extra parentheses keep the commas inside the
        // braces from splitting the macro's arguments.
        EXPECT_EQ((std::array{frame->rect.x, frame->rect.y, frame->rect.w, frame->rect.h}),
                  (std::array{rect.x, rect.y, rect.width, rect.height}))
            << "tile " << id;
        const eng::AtlasFrame* named = atlas->Find(names[id]);
        ASSERT_NE(named, nullptr) << names[id];
        EXPECT_EQ(named->rect.x, frame->rect.x);
        EXPECT_EQ(named->rect.y, frame->rect.y);
        EXPECT_FLOAT_EQ(frame->pivot.x, 0.5f);
        EXPECT_FLOAT_EQ(frame->pivot.y, 0.5f);
        // Even "fill", which has neither shape nor properties, has an entry of its own, because
        // the entry carries its name as the type.
        ASSERT_NE(tileset.FindTile(id), nullptr);
        EXPECT_EQ(tileset.FindTile(id)->type, names[id]);
    }
    const eng::TiledRect up = tileset.TileRect(1);
    const eng::TiledRect down = tileset.TileRect(2);
    // The top row of slope-up is "...g", so only its last pixel is green. Mirrored it is "g...",
    // and the bottom row "gbbb" turns into "bbbg".
    EXPECT_EQ(image.At(up.x + 3, up.y), GREEN);
    EXPECT_EQ(image.At(up.x, up.y), TRANSPARENT);
    EXPECT_EQ(image.At(down.x, down.y), GREEN) << "the mirrored slope rises to the left";
    EXPECT_EQ(image.At(down.x, down.y + 3), BROWN);
    EXPECT_EQ(image.At(down.x + 3, down.y + 3), GREEN);
}

TEST(TileSet, RingsRepeatEachTilesOwnEdgeAndTheSpareCellStaysEmpty) {
    const BuildOutcome built = SheetBuilder::Build(SOURCE, "Tiles.pix", "Tiles.png");
    ASSERT_TRUE(built.Ok()) << built.errors[0];
    const Decoded image = DecodePng(built.sheet.png);
    // margin 1, spacing 2: three columns of 4 make 1 + 4 + 2 + 4 + 2 + 4 + 1.
    ASSERT_EQ(image.w, 18);
    // Four tiles in three columns need two rows: 1 + 4 + 2 + 4 + 1.
    ASSERT_EQ(image.h, 12);
    // The spacing of 2 is one ring column for each neighbour. Column 5 belongs to "fill" and
    // column 6 to "slope-up", whose own pixels start at 7.
    const int fillRight = 1 + 4;     // first ring column right of "fill"
    const int slopeLeft = 1 + 4 + 1; // ring column left of "slope-up"
    for (int y = 1; y < 5; ++y) {
        EXPECT_EQ(image.At(fillRight, y), BROWN) << y;
        // The left edge of slope-up is transparent except for its lowest pixel, so the ring must
        // be as well. Brown here would mean the neighbour had spread into it.
        EXPECT_EQ(image.At(slopeLeft, y), image.At(slopeLeft + 1, y)) << y;
    }
    EXPECT_EQ(image.At(0, 0), BROWN) << "corners of the ring repeat the corner pixel";
    // Cells 4 and 5 hold no tile. 17,11 is the outer ring corner of cell 5, and 8,8 lies inside
    // cell 4.
    EXPECT_EQ(image.At(17, 11), TRANSPARENT);
    EXPECT_EQ(image.At(8, 8), TRANSPARENT);
    EXPECT_EQ(image.At(1, 11), ROCK) << "the ring below the last row";
}

TEST(TileSet, ShapesAndPropertiesReachTheLevelLoaderTyped) {
    const BuildOutcome built = SheetBuilder::Build(SOURCE, "Tiles.pix", "Tiles.png");
    ASSERT_TRUE(built.Ok()) << built.errors[0];
    // fill, slope-up, slope-down, rock side by side on one solid row.
    const eng::TiledLoadResult loaded = LoadMapWith(built.sheet.tileset, {2, 1, 3});
    ASSERT_TRUE(loaded) << loaded.error;
    const eng::TiledTileset& tileset = loaded.map->tilesets.at(0);

    const eng::TiledTile* up = tileset.FindTile(1);
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->properties.GetString("slope"), "up");
    // Each property is read with the getter of its type, so 0.5, true and 3 must have been written
    // as a number, a boolean and an integer rather than as text.
    EXPECT_FLOAT_EQ(up->properties.GetFloat("friction"), 0.5f);
    EXPECT_TRUE(up->properties.GetBool("solid"));
    EXPECT_EQ(tileset.FindTile(2)->properties.GetInt("steps"), 3);
    EXPECT_TRUE(tileset.FindTile(0)->collision.empty()) << "no shape: the loader's full square";
    ASSERT_EQ(tileset.FindTile(3)->collision.size(), 1u);
    // The eight numbers after shape= are four x,y pairs, one for each corner.
    EXPECT_EQ(tileset.FindTile(3)->collision[0].size(), 4u);

    // Up a slope, across the fill, down the other: in the world, one hill with a flat top and a flat base.
    const auto loops = eng::BuildSolidOutlines(*loaded.map, loaded.map->layers.at(0));
    // One loop means the edges shared by neighbouring tiles are gone. A loop for each tile would
    // leave inner edges between them.
    ASSERT_EQ(loops.size(), 1u);
    std::vector<std::pair<float, float>> points;
    for (const auto& p : loops[0])
        points.emplace_back(p.x, p.y);
    // One tile is one world unit and y points up, so the hill is 3 wide at the base and 1 wide at
    // the top. Points in the middle of a straight edge, such as 1,0 and 2,0, must not appear. The
    // comparison also fixes the first point and the direction of the loop.
    EXPECT_EQ(points, (std::vector<std::pair<float, float>>{{0, 0}, {3, 0}, {2, 1}, {1, 1}}));
}

// A fresh folder per test and process, so parallel runs never share files.
struct Folder {
    // The initialiser runs before the constructor body, which can then clear and create the
    // folder. It needs a running test, as current_test_info() is null outside one.
    fs::path path =
        fs::temp_directory_path() / ("hogart-tiles-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Folder() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() {
        // With an error_code a failed removal does not throw out of the destructor.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

TEST(TileSet, FilesGoBesideThePngUnlessToldAndOnlyForTileSets) {
    Folder dir;
    const fs::path tiles = dir.path / "Tiles.pix";
    std::ofstream(tiles) << SOURCE;
    // Comparing with an empty list instead of calling empty() makes a failure print the errors.
    ASSERT_EQ(SheetBuilder::BuildFiles(tiles, dir.path / "out/Tiles.png", dir.path / "out/Tiles.json"),
              std::vector<std::string>{});
    // Without a fourth argument the tile set takes the PNG's folder and name, with .tsj as its
    // extension.
    std::ifstream written(dir.path / "out/Tiles.tsj");
    std::stringstream text;
    text << written.rdbuf();
    EXPECT_EQ(text.str(), SheetBuilder::Build(SOURCE, "Tiles.pix", "Tiles.png").sheet.tileset);
    ASSERT_EQ(SheetBuilder::BuildFiles(tiles, dir.path / "b/Tiles.png", dir.path / "b/Tiles.json",
                                       dir.path / "elsewhere/Forest.tsj"),
              std::vector<std::string>{});
    EXPECT_TRUE(fs::exists(dir.path / "elsewhere/Forest.tsj"));
    // A path given explicitly replaces the default place, so no second copy appears beside the
    // PNG.
    EXPECT_FALSE(fs::exists(dir.path / "b/Tiles.tsj"));

    const fs::path plain = dir.path / "Plain.pix";
    std::ofstream(plain) << "palette\nk #000000\n\nframe a\nk\n";
    // Asking for a tile set from a source that has no tileset line fails as a whole: not even the
    // PNG, which could have been built, is written.
    const auto errors = SheetBuilder::BuildFiles(plain, dir.path / "Plain.png", dir.path / "Plain.json",
                                                 dir.path / "Plain.tsj");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no 'tileset' line"), std::string::npos) << errors[0];
    EXPECT_FALSE(fs::exists(dir.path / "Plain.png"));
    EXPECT_FALSE(fs::exists(dir.path / "Plain.tsj"));
    // The same plain source is no error for Build, which just leaves the tile set text empty.
    EXPECT_TRUE(
        SheetBuilder::Build("palette\nk #000000\n\nframe a\nk\n", "a", "a.png").sheet.tileset.empty());
}

// The line and the message fragment must occur in the same error; what becomes the test's name and
// has to be unique.
struct BrokenTiles {
    const char* what;
    std::string text;
    int line;
    const char* message;
};

class TileSetRejects : public testing::TestWithParam<BrokenTiles> {};

TEST_P(TileSetRejects, NamingTheLine) {
    const BrokenTiles& c = GetParam();
    const ParseOutcome outcome = PixParser::Parse(c.text);
    ASSERT_FALSE(outcome.Ok());
    bool found = false;
    for (const auto& e : outcome.errors)
        found = found || (e.line == c.line && e.message.find(c.message) != std::string::npos);
    EXPECT_TRUE(found) << "first error: line " << outcome.errors[0].line << ": " << outcome.errors[0].message;
}

// Palette on lines 2-3, blank line 4, so a frame line is 5 and its first row 6.
const std::string T = "tileset 2\npalette\nk #102030\n\n";
const std::string PLAIN = "palette\nk #102030\n\n";

INSTANTIATE_TEST_SUITE_P(
    Sources, TileSetRejects,
    testing::Values(
        BrokenTiles{"WrongSize", T + "frame a\nkkk\nkkk\n", 5, "is 3x2 pixels; the tile set's are 2x2"},
        BrokenTiles{"NumberName", T + "frame 7\nkk\nkk\n", 5, "numbers are the tiles' ids"},
        BrokenTiles{"Pivot", T + "frame a pivot=bottom\nkk\nkk\n", 5, "no pivot= or border="},
        BrokenTiles{"Border", T + "frame a border=1,0,0,0\nkk\nkk\n", 5, "no pivot= or border="},
        BrokenTiles{"UnknownShape", T + "frame a shape=round\nkk\nkk\n", 5, "bad shape 'round'"},
        BrokenTiles{"ShapeOutside", T + "frame a shape=0,0,3,0,0,2\nkk\nkk\n", 5, "from 0 to 2"},
        BrokenTiles{"FlatShape", T + "frame a shape=0,0,1,1,2,2\nkk\nkk\n", 5, "no area"},
        BrokenTiles{"OddShape", T + "frame a shape=0,0,1,1,2\nkk\nkk\n", 5, "at least three"},
        BrokenTiles{"BadPropertyName", T + "frame a prop.=1\nkk\nkk\n", 5, "bad property name"},
        BrokenTiles{"ShapeOutsideTileSet", PLAIN + "frame a shape=slope-up\nk\n", 4, "belongs to tiles"},
        BrokenTiles{"PropertyOutsideTileSet", PLAIN + "frame a prop.x=1\nk\n", 4, "belongs to tiles"},
        BrokenTiles{"ColumnsOutsideTileSet", "columns 4\n" + PLAIN + "frame a\nk\n", 1,
                    "belongs to a tile set"},
        BrokenTiles{"TileSetAfterFrames", PLAIN + "frame a\nk\n\ntileset 1\n", 7, "before the first frame"},
        BrokenTiles{"TileSizeZero", "tileset 0\n", 1, "from 1 to 256"}),
    [](const testing::TestParamInfo<BrokenTiles>& param) { return param.param.what; });

} // namespace
} // namespace art
