// Reading the hand-written fixture maps: every feature of the format we rely on.
#include "engine/tiled/TiledMapLoader.h"
#include "TiledTestData.h"
#include "engine/core/FileLimits.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace eng {
namespace {

using test::QuietLog;
using test::TiledData;
using testing::ElementsAre;
using testing::HasSubstr;

// Loads features.tmj once for the whole suite and lets the tests share the outcome, so they must
// read it and not change it. SetUpTestSuite fills the two statics, SetUp checks the load before a
// test body runs, and Map() and Layer() hand out references into the shared result.
class FeaturesMap : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The capture lives inside quiet, so quiet has to exist before the load starts. What was
        // logged is then put into a vector of its own, because the capture is gone when this
        // function returns and WarnsOnlyAboutTheEllipseCollisionShape still needs the entries.
        QuietLog quiet;
        result = new TiledLoadResult(LoadTiledMap(TiledData("features.tmj")));
        logged = new std::vector<LogEntry>(quiet.capture.Entries());
    }
    static void TearDownTestSuite() {
        delete result;
        delete logged;
    }
    // A fatal failure here keeps the test body from running, which is what lets Map() dereference
    // the map without a check. A broken fixture then shows as the loader's own error message.
    void SetUp() override { ASSERT_TRUE(*result) << result->error; }

    const TiledMap& Map() const { return *result->map; }
    const TiledLayer& Layer(const char* name) const {
        const TiledLayer* layer = Map().FindLayer(name);
        EXPECT_NE(layer, nullptr) << name;
        return *layer;
    }

    // Static because googletest builds a new fixture object for each test; an ordinary member
    // would not outlive the first one.
    static TiledLoadResult* result;
    static std::vector<LogEntry>* logged;
};

TiledLoadResult* FeaturesMap::result = nullptr;
std::vector<LogEntry>* FeaturesMap::logged = nullptr;

TEST_F(FeaturesMap, ReadsSizeAndTypedMapPropertiesInFileOrder) {
    EXPECT_EQ(Map().width, 6);
    EXPECT_EQ(Map().height, 4);
    EXPECT_EQ(Map().tileWidth, 16);
    EXPECT_EQ(Map().tileHeight, 16);

    const TiledProperties& p = Map().properties;
    std::vector<std::string> names;
    for (const TiledProperty& property : p)
        names.push_back(property.name);
    // ElementsAre checks order as well as content. These names also happen to be in byte order
    // (capitals first), so it is KeepsPropertyOrderAsWritten, with z, a, m, that tells file order
    // from sorting.
    EXPECT_THAT(names, ElementsAre("LevelController.descriptor", "LevelController.time", "boss", "lives",
                                   "night", "root", "tint"));
    EXPECT_EQ(p.Find("LevelController.descriptor")->type, TiledPropertyType::File);
    // A file property reads through GetString and keeps its relative path, unlike the image paths
    // below, which are expected with the fixture folder in front.
    EXPECT_EQ(p.GetString("LevelController.descriptor"), "SO/Levels/level-1.json");
    EXPECT_EQ(p.GetFloat("LevelController.time"), 90.5);
    // An object property holds an object's id, not its index: 3 is the Crate in
    // ReadsObjectsOfEveryShape.
    EXPECT_EQ(p.GetObject("boss"), 3);
    EXPECT_EQ(p.GetInt("lives"), -3);
    EXPECT_TRUE(p.GetBool("night"));
    EXPECT_EQ(p.GetString("root"), "LevelController");
    EXPECT_EQ(p.GetColor("tint"), (TiledColor{0xff, 0x20, 0x01, 0x80}));
    // Typed reads fall back rather than reinterpret.
    EXPECT_EQ(p.GetInt("root", 42), 42);
    EXPECT_EQ(p.GetString("missing", "x"), "x");
}

TEST_F(FeaturesMap, ReadsEmbeddedTilesetWithTilePropertiesAndCollisionShapes) {
    ASSERT_EQ(Map().tilesets.size(), 2u);
    const TiledTileset& ground = Map().tilesets[0];
    EXPECT_EQ(ground.firstGid, 1u);
    EXPECT_EQ(ground.name, "ground");
    // An empty source marks a tile set embedded in the map; an external one carries the path of
    // its file, as props does in the next test.
    EXPECT_EQ(ground.source, "");
    EXPECT_EQ(ground.image, TiledData("art/ground.png"));
    EXPECT_EQ(ground.imageWidth, 64);
    EXPECT_EQ(ground.imageHeight, 32);
    EXPECT_EQ(ground.columns, 4);
    EXPECT_EQ(ground.tileCount, 8);

    // The list is sparse: four entries, local ids 1 to 4, for a tile set of eight tiles. FindTile
    // goes by local id and not by index, so FindTile(0) at the end is null although the tile set
    // has a tile 0.
    ASSERT_EQ(ground.tiles.size(), 4u);
    const TiledTile* slope = ground.FindTile(1);
    ASSERT_NE(slope, nullptr);
    EXPECT_EQ(slope->properties.GetString("kind"), "slope");
    EXPECT_THAT(slope->collision,
                ElementsAre(ElementsAre(TiledPoint{0, 16}, TiledPoint{16, 16}, TiledPoint{16, 0})));
    // A rectangle becomes its corners; the point marker beside it is no collision.
    EXPECT_THAT(
        ground.FindTile(2)->collision,
        ElementsAre(ElementsAre(TiledPoint{0, 8}, TiledPoint{16, 8}, TiledPoint{16, 16}, TiledPoint{0, 16})));
    EXPECT_EQ(ground.FindTile(3)->type, "spiky");
    EXPECT_TRUE(ground.FindTile(3)->collision.empty()); // an ellipse: warned about, ignored
    // Turned 90 degrees clockwise about its top-left corner: the rectangle now fills the tile's right half.
    const TiledPolygon& turned = ground.FindTile(4)->collision.at(0);
    // With y down, a quarter turn clockwise takes (x, y) to (-y, x). A 16x8 rectangle anchored at
    // (16, 0) has its far corner at (16, 8) from the anchor; that turns to (-8, 16) and lands on
    // (8, 16), the third point here. The corners keep their order through the turn.
    const TiledPoint expected[] = {{16, 0}, {16, 16}, {8, 16}, {8, 0}};
    ASSERT_EQ(turned.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // The turn goes through floating-point trigonometry, where the cosine of 90 degrees is not
        // exactly zero, so these corners need a tolerance; the unturned shapes above compare
        // exactly.
        EXPECT_NEAR(turned[i].x, expected[i].x, 1e-9) << i;
        EXPECT_NEAR(turned[i].y, expected[i].y, 1e-9) << i;
    }
    EXPECT_EQ(ground.FindTile(0), nullptr);
}

TEST_F(FeaturesMap, ReadsExternalTilesetWithPathsRelativeToItsOwnFile) {
    const TiledTileset& props = Map().tilesets[1];
    EXPECT_EQ(props.firstGid, 9u);
    EXPECT_EQ(props.name, "props");
    EXPECT_EQ(props.source, TiledData("tilesets/props.tsj"));
    // Resolved from the folder of props.tsj and not from the map's: the image is in art/, beside
    // tilesets/, and the path comes out with no ".." left in it.
    EXPECT_EQ(props.image, TiledData("art/props.png"));
    EXPECT_EQ(props.margin, 1);
    EXPECT_EQ(props.spacing, 2);
    EXPECT_EQ(props.columns, 3);
    EXPECT_EQ(props.tileCount, 6);
    EXPECT_EQ(props.properties.GetString("material"), "wood");
    ASSERT_NE(props.FindTile(4), nullptr);
    EXPECT_EQ(props.FindTile(4)->type, "crate");
    EXPECT_EQ(props.FindTile(4)->properties.GetFloat("weight"), 2.5);
    // Tile 4 in 3 columns is column 1, row 1. Its left edge is the margin plus one step of tile
    // and spacing, 1 + (16 + 2) = 19, and its top edge is the same. Tile 0 has the margin alone.
    EXPECT_EQ(props.TileRect(4), (TiledRect{19, 19, 16, 16}));
    EXPECT_EQ(props.TileRect(0), (TiledRect{1, 1, 16, 16}));

    // The gid ranges meet without a gap: ground holds 1 to 8 (8 tiles from 1), props 9 to 14 (6
    // tiles from 9). Gid 0 is the empty cell and belongs to no tile set. Comparing addresses shows
    // that the lookup points into the map's own list.
    EXPECT_EQ(Map().FindTileset(8), &Map().tilesets[0]);
    EXPECT_EQ(Map().FindTileset(9), &props);
    EXPECT_EQ(Map().FindTileset(0), nullptr);
    // 14 - 9 = 5 is the last of the six tiles; 15 is one past the end and gives -1.
    EXPECT_EQ(props.LocalId(14), 5);
    EXPECT_EQ(props.LocalId(15), -1);
}

TEST_F(FeaturesMap, FlattensGroupLayersInOrderFoldingInTheirState) {
    std::vector<std::string> names;
    for (const TiledLayer& layer : Map().layers)
        names.push_back(layer.name);
    // The groups Decor and Inner leave no layers of their own. Their names survive in the groups
    // list of the layers they held, outermost first, as Sky shows below.
    EXPECT_THAT(names, ElementsAre("Ground", "Far", "Sky", "Objects"));

    const TiledLayer& ground = Layer("Ground");
    EXPECT_EQ(ground.kind, TiledLayerKind::Tile);
    EXPECT_TRUE(ground.groups.empty());
    EXPECT_TRUE(ground.properties.GetBool("solid"));
    EXPECT_EQ(ground.properties.GetString("layer"), "Ground");

    const TiledLayer& far = Layer("Far");
    EXPECT_EQ(far.kind, TiledLayerKind::Tile);
    EXPECT_THAT(far.groups, ElementsAre("Decor"));
    EXPECT_EQ(far.offset, (TiledPoint{10, 4}));
    EXPECT_DOUBLE_EQ(far.opacity, 0.25);
    EXPECT_TRUE(far.visible);

    const TiledLayer& sky = Layer("Sky");
    EXPECT_EQ(sky.kind, TiledLayerKind::Image);
    EXPECT_THAT(sky.groups, ElementsAre("Decor", "Inner"));
    EXPECT_EQ(sky.offset, (TiledPoint{9, 1}));
    EXPECT_FALSE(sky.visible); // its own flag is on, but a group around it is hidden
    EXPECT_EQ(sky.image, TiledData("art/sky.png"));

    EXPECT_EQ(Layer("Objects").kind, TiledLayerKind::Object);
}

TEST_F(FeaturesMap, SplitsFlipFlagsOffCsvAndBase64Gids) {
    const TiledLayer& ground = Layer("Ground");
    ASSERT_EQ(ground.cells.size(), 24u);
    // CellAt takes the column first, then the row. The gid is stored without its flag bits, so it
    // can be compared with a tile set's range directly.
    EXPECT_EQ(ground.CellAt(0, 0), (TiledCell{3, false, true, false, false}));
    EXPECT_EQ(ground.CellAt(5, 1), (TiledCell{1, false, false, true, false}));
    EXPECT_EQ(ground.CellAt(1, 2), (TiledCell{2, true, false, false, false}));
    EXPECT_EQ(ground.CellAt(3, 2), (TiledCell{2}));
    EXPECT_TRUE(ground.CellAt(0, 2).Empty());
    EXPECT_EQ(ground.CellAt(0, 2).Raw(), 0u);
    // Raw puts the flags back where Tiled keeps them, in the top bits: gid 2 with the first flag
    // is 0x80000000 + 2.
    EXPECT_EQ(ground.CellAt(1, 2).Raw(), 0x80000002u);

    const TiledLayer& far = Layer("Far");
    ASSERT_EQ(far.cells.size(), 24u);
    EXPECT_EQ(far.CellAt(0, 3), (TiledCell{9}));
    EXPECT_EQ(far.CellAt(1, 3), (TiledCell{10}));
    // Tiled reserves four top bits, so the fourth has to come off as well; left on, it would make
    // gid 9 a huge number outside both tile sets.
    EXPECT_EQ(far.CellAt(2, 3), (TiledCell{9, false, false, false, true}));
    int filled = 0;
    for (const TiledCell& cell : far.cells)
        filled += !cell.Empty();
    // The three cells checked above are the filled ones, so the other 21 of the 24 must have
    // decoded as empty.
    EXPECT_EQ(filled, 3);
}

// One row of the table below, matched to the loaded objects by position.
struct ExpectedObject {
    int id;
    const char* name;
    const char* type;
    TiledObjectShape shape;
    double x, y, width, height, rotation;
    bool visible;
};

TEST_F(FeaturesMap, ReadsObjectsOfEveryShape) {
    // The loader keeps Tiled's own pixels and anchors. The Crate's y of 64 is its bottom edge,
    // level with the bottom of a map 4 tiles of 16 pixels high, while the Door's y of 16 is its
    // top edge. Turning these into world units is left to TiledCoordinates.
    const ExpectedObject expected[] = {
        {1, "Medal", "Objects/Medal", TiledObjectShape::Point, 24, 40, 0, 0, 0, true},
        {2, "Door", "Objects/Door", TiledObjectShape::Rectangle, 32, 16, 32, 16, 0, true},
        {3, "Crate", "", TiledObjectShape::Tile, 48, 64, 16, 16, 0, true},
        {4, "Path", "", TiledObjectShape::Polyline, 8, 8, 0, 0, 0, true},
        {5, "Zone", "", TiledObjectShape::Polygon, 64, 32, 0, 0, 0, true},
        {6, "Blob", "", TiledObjectShape::Ellipse, 0, 32, 10, 6, 0, false},
        {7, "Sign", "", TiledObjectShape::Text, 16, 16, 40, 10, 0, true},
        {8, "Spinner", "", TiledObjectShape::Rectangle, 80, 0, 16, 8, 90, true},
    };
    const std::vector<TiledObject>& objects = Layer("Objects").objects;
    ASSERT_EQ(objects.size(), std::size(expected));
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const TiledObject& o = objects[i];
        const ExpectedObject& e = expected[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(o.id, e.id);
        EXPECT_EQ(o.name, e.name);
        EXPECT_EQ(o.type, e.type);
        EXPECT_EQ(o.shape, e.shape);
        EXPECT_EQ((TiledPoint{o.x, o.y}), (TiledPoint{e.x, e.y}));
        EXPECT_EQ((TiledPoint{o.width, o.height}), (TiledPoint{e.width, e.height}));
        EXPECT_EQ(o.rotation, e.rotation);
        EXPECT_EQ(o.visible, e.visible);
    }
    // Points are relative to the object's x and y and are not moved into map pixels: the Zone
    // stands at (64, 32), so its last point (8, -8) means (72, 24) on the map. Index 3 is object
    // 4, since the ids here start at 1.
    EXPECT_THAT(objects[3].points, ElementsAre(TiledPoint{0, 0}, TiledPoint{8, 4}, TiledPoint{16, 0}));
    EXPECT_THAT(objects[4].points, ElementsAre(TiledPoint{0, 0}, TiledPoint{16, 0}, TiledPoint{8, -8}));
    // Gid 13 is local tile 4 of props (13 - 9), whose type is "crate". The object's own type still
    // stays empty in the table above: the loader does not copy it from the tile.
    EXPECT_EQ(objects[2].tile, (TiledCell{13, true, false, false, false}));
    EXPECT_EQ(objects[0].properties.GetInt("Pickup.value"), 5);
    EXPECT_EQ(objects[0].properties.Find("parent")->type, TiledPropertyType::Object);
    EXPECT_EQ(objects[0].properties.GetObject("parent"), 2);
    EXPECT_TRUE(objects[1].properties.GetBool("trigger"));
}

TEST_F(FeaturesMap, WarnsOnlyAboutTheEllipseCollisionShape) {
    ASSERT_EQ(result->warnings.size(), 1u);
    EXPECT_THAT(result->warnings[0], HasSubstr("features.tmj"));
    // The message gives the place in the file by index and the tile by id, which differ here:
    // tiles[2] is the third entry, and that is tile 3.
    EXPECT_THAT(result->warnings[0], HasSubstr("tilesets[0].tiles[2].objectgroup.objects[0]: tile 3"));
    ASSERT_EQ(logged->size(), 1u);
    EXPECT_EQ((*logged)[0].level, LogLevel::Warning);
}

TEST(TiledMapLoader, AcceptsClassWhereNewerTiledWritesItAndFillsGridDefaults) {
    QuietLog quiet;
    const TiledLoadResult result = LoadTiledMap(TiledData("class-style.tmj"));
    ASSERT_TRUE(result) << result.error;
    const std::vector<TiledObject>& objects = result.map->FindLayer("Objects")->objects;
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0].type, "Objects/Coin");
    EXPECT_EQ(objects[1].type, "Objects/Heart"); // an empty "type" beside a "class"
    const TiledTileset& tileset = result.map->tilesets.at(0);
    EXPECT_EQ(tileset.FindTile(0)->type, "floor");
    EXPECT_EQ(tileset.FindTile(1)->type, "slope");
    EXPECT_EQ(tileset.columns, 4);
    EXPECT_EQ(tileset.tileCount, 8);
    EXPECT_TRUE(result.warnings.empty());
}

// What Tiled 1.8 wrote when it converted xml/probe.tmx (a hand-written XML map): sorted properties, "type" on
// objects and tiles, base64 data even where the XML had CSV.
TEST(TiledMapLoader, ReadsWhatTiledWritesFromAnXmlMap) {
    QuietLog quiet;
    const TiledLoadResult result = LoadTiledMap(TiledData("xml/probe-tiled-1.8.tmj"));
    ASSERT_TRUE(result) << result.error;
    const TiledMap& map = *result.map;
    std::vector<std::string> names;
    for (const TiledProperty& property : map.properties)
        names.push_back(property.name);
    EXPECT_THAT(names, ElementsAre("count", "flag", "music", "root", "speed", "target", "tint"));
    EXPECT_EQ(map.properties.GetColor("tint"), (TiledColor{0xff, 0, 0, 0x80}));
    // Left as written, although this map is in xml/: file properties are not resolved against the
    // map's folder.
    EXPECT_EQ(map.properties.GetString("music"), "../art/sky.png");
    EXPECT_EQ(map.properties.GetObject("target"), 2);

    const TiledLayer* ground = map.FindLayer("Ground");
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->CellAt(1, 2), (TiledCell{1, true, false, false, false}));
    EXPECT_EQ(ground->CellAt(2, 2), (TiledCell{2, false, true, false, false}));
    const TiledLayer* back = map.FindLayer("Back");
    ASSERT_NE(back, nullptr);
    EXPECT_THAT(back->groups, ElementsAre("Deco"));
    EXPECT_FALSE(back->visible);
    EXPECT_EQ(back->offset, (TiledPoint{4, -2}));

    const TiledTile* slope = map.tilesets.at(0).FindTile(1);
    ASSERT_NE(slope, nullptr);
    EXPECT_EQ(slope->type, "slope");
    // The fallback is true on purpose: a property that was missing or had the wrong type would
    // return it, so false proves the value was read.
    EXPECT_FALSE(slope->properties.GetBool("steep", true));
    EXPECT_EQ(slope->collision.size(), 1u);

    const std::vector<TiledObject>& objects = map.FindLayer("Objects")->objects;
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0].type, "Objects/Medal");
    EXPECT_EQ(objects[0].shape, TiledObjectShape::Point);
    EXPECT_EQ(objects[0].properties[0].name, "Pickup.value");
    EXPECT_EQ(objects[2].shape, TiledObjectShape::Tile);
}

TEST(TiledMapLoader, KeepsPropertyOrderAsWritten) {
    QuietLog quiet;
    // The order z, a, m is neither ascending nor descending, so sorting in either direction would
    // fail the test.
    const TiledLoadResult result = ParseTiledMap(R"({"orientation":"orthogonal","width":1,"height":1,
        "tilewidth":16,"tileheight":16,"layers":[],
        "properties":[{"name":"z","value":"1"},{"name":"a","type":"int","value":2},{"name":"m","type":"bool","value":false}]})",
                                                 "order.tmj");
    ASSERT_TRUE(result) << result.error;
    const TiledProperties& p = result.map->properties;
    ASSERT_EQ(p.Size(), 3u);
    EXPECT_EQ(p[0].name, "z");
    EXPECT_EQ(p[0].type, TiledPropertyType::String); // no "type": a string, as Tiled assumes
    EXPECT_EQ(p[1].name, "a");
    EXPECT_EQ(p[2].name, "m");
}

TEST(TiledMapLoader, WarnsAboutTemplatesAndUnknownGidsButStillLoads) {
    QuietLog quiet;
    // The tile set has two tiles from gid 1, so it covers gids 1 and 2: of the data [2,7], the 2
    // is known and the 7 is not.
    const TiledLoadResult result = ParseTiledMap(R"({"orientation":"orthogonal","width":2,"height":1,
        "tilewidth":16,"tileheight":16,
        "tilesets":[{"firstgid":1,"name":"t","tilewidth":16,"tileheight":16,"tilecount":2}],
        "layers":[{"type":"tilelayer","name":"L","width":2,"height":1,"data":[2,7]},
                  {"type":"objectgroup","name":"O","objects":[{"id":4,"template":"coin.tx","x":1,"y":2}]}]})",
                                                 "warn.tmj");
    ASSERT_TRUE(result) << result.error;
    ASSERT_EQ(result.warnings.size(), 2u);
    // The order of the warnings is part of the expectation: the template in layer O is reported
    // before the gid in layer L, although L comes first in the file.
    EXPECT_THAT(result.warnings[0], HasSubstr("object 4 uses the Tiled template \"coin.tx\""));
    EXPECT_THAT(result.warnings[1], HasSubstr("layer \"L\": 1 tiles use gids no tile set holds (gid 7"));
    EXPECT_EQ(quiet.capture.Count(LogLevel::Warning), 2);
    EXPECT_EQ(result.map->layers[1].objects[0].templatePath, "coin.tx");
}

TEST(TiledMapLoader, MissingFileIsALoggedErrorNamingIt) {
    QuietLog quiet;
    const std::string path = TiledData("no-such-map.tmj");
    const TiledLoadResult result = LoadTiledMap(path);
    EXPECT_FALSE(result);
    EXPECT_THAT(result.error, HasSubstr(path));
    EXPECT_TRUE(quiet.capture.Contains(LogLevel::Error, path));
}

// A map path that names no map file is refused before anything is read: a FIFO would block the start for
// ever, and a huge file (or a device that never ends) would take the memory.
TEST(TiledMapLoader, AMapThatIsNoRegularFileOrTooLargeIsRefusedUnread) {
    QuietLog quiet;
    TempDir dir;
    const std::filesystem::path fifo = dir.Path() / "fifo.tmj";
    // Opening a FIFO for reading waits for a writer, and none ever comes here, so a loader that
    // opened it would hang this test, not fail it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::filesystem::path huge = dir.Path() / "huge.tmj";
    dir.Write("huge.tmj", "{");
    // One byte over the limit, the smallest size that must be refused. resize_file needs a file
    // that exists, hence the write before it.
    std::filesystem::resize_file(huge, MAX_MAP_BYTES + 1); // sparse: no disk is spent
    const std::filesystem::path folder = dir.Path() / "folder.tmj";
    std::filesystem::create_directory(folder);
    for (const std::filesystem::path& path : {fifo, huge, folder}) {
        SCOPED_TRACE(path.filename().string());
        const TiledLoadResult result = LoadTiledMap(path.string());
        EXPECT_FALSE(result);
        EXPECT_THAT(result.error, HasSubstr(path.string()));
    }
}

// A source to place in the map's JSON and a piece of the error it must cause.
struct TilesetFailure {
    const char* name;
    const char* source;
    const char* expected;
};

TEST(TiledMapLoader, ExternalTilesetProblemsNameTheFileAtFault) {
    // Who gets the blame depends on what went wrong. A file that cannot be read is blamed on the
    // map's tilesets[0].source; a file that was read but is bad is named itself, with the line for
    // broken JSON or the member for a missing value.
    const TilesetFailure cases[] = {
        {"missing", "tilesets/none.tsj", "tilesets[0].source: cannot read the tile set"},
        {"xml", "tilesets/props.tsx", "\"tilesets/props.tsx\" is an XML tile set"},
        {"broken json", "tilesets/broken.tsj", "tilesets/broken.tsj:3: not valid JSON"},
        {"bad member", "tilesets/no-tile-size.tsj", "tilesets/no-tile-size.tsj: tilewidth: missing"},
    };
    for (const TilesetFailure& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so an error logged by an earlier one cannot satisfy the
        // check at the end.
        QuietLog quiet;
        // The source is pasted between the quotes unescaped, so a new case must use a path that
        // needs no JSON escaping.
        const std::string json =
            std::string(R"({"orientation":"orthogonal","width":1,"height":1,"tilewidth":16,
            "tileheight":16,"layers":[],"tilesets":[{"firstgid":1,"source":")") +
            c.source + "\"}]}";
        // The map's text comes from memory; its path serves to give the folder from which the
        // sources are resolved, here the fixture folder.
        const TiledLoadResult result = ParseTiledMap(json, TiledData("inline.tmj"));
        EXPECT_FALSE(result);
        EXPECT_THAT(result.error, HasSubstr(c.expected));
        EXPECT_TRUE(quiet.capture.Contains(LogLevel::Error, c.expected));
    }
}

TEST(TiledMapLoader, ExternalTilesetsComeThroughTheGivenReader) {
    QuietLog quiet;
    std::vector<std::string> asked;
    // Stands in for the disk: it notes the path it was asked for and answers with the same small
    // tile set whatever that path is.
    const TiledFileReader reader = [&](const std::string& path) -> std::optional<std::string> {
        asked.push_back(path);
        return R"({"name":"virtual","tilewidth":8,"tileheight":8,"tilecount":4})";
    };
    const TiledLoadResult result = ParseTiledMap(R"({"orientation":"orthogonal","width":1,"height":1,
        "tilewidth":16,"tileheight":16,"layers":[],"tilesets":[{"firstgid":5,"source":"../sets/v.tsj"}]})",
                                                 "levels/a/map.tmj", reader);
    ASSERT_TRUE(result) << result.error;
    // The reader gets a path already resolved: "../sets/v.tsj" from levels/a/ becomes
    // levels/sets/v.tsj. A single element also means that it was asked just once.
    EXPECT_THAT(asked, ElementsAre("levels/sets/v.tsj"));
    EXPECT_EQ(result.map->tilesets.at(0).name, "virtual");
    // The two sources are merged: the name comes from the tile set's file, the first gid from the
    // map's entry, as the file does not hold one.
    EXPECT_EQ(result.map->tilesets.at(0).firstGid, 5u);
}

} // namespace
} // namespace eng
