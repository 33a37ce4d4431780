// Malformed maps: every failure is an error that names the file and the member (or line), never a crash.
#include "TiledTestData.h"
#include "engine/tiled/TiledMapLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>

namespace eng {
namespace {

using test::QuietLog;
using testing::HasSubstr;

// The tests below edit copies of this map, so its shape matters to them. The tile layer holds two
// cells because it is 2 by 1, and the lists of tiles, objects and polygon points have one entry
// each, which the JSON pointers reach as index 0.
const char* const VALID_MAP = R"({
  "type":"map", "orientation":"orthogonal", "width":2, "height":1, "tilewidth":16, "tileheight":16,
  "tilesets":[{"firstgid":1, "name":"t", "tilewidth":16, "tileheight":16, "image":"a.png",
               "imagewidth":32, "imageheight":16, "tiles":[{"id":0}]}],
  "layers":[{"type":"tilelayer", "name":"L", "width":2, "height":1, "data":[1, 0]},
            {"type":"objectgroup", "name":"O", "objects":[{"id":1, "x":0, "y":0, "polygon":[{"x":0, "y":0}]}]}]
})";

// The path is just the name the loader puts in its messages; the map itself comes from the string.
// Whenever loading fails, the same error text must also have been logged, so the failure tests
// check the log without saying so. The capture has to exist before the parse, or the message would
// be missed.
TiledLoadResult Parse(const std::string& json) {
    QuietLog quiet;
    TiledLoadResult result = ParseTiledMap(json, "levels/broken.tmj");
    if (!result) {
        EXPECT_TRUE(quiet.capture.Contains(LogLevel::Error, result.error));
    }
    return result;
}

// If the base map failed to load, the mutation cases could be refused for a reason other than
// their own edit.
TEST(TiledMapErrors, TheUnchangedBaseMapLoads) {
    const TiledLoadResult result = Parse(VALID_MAP);
    EXPECT_TRUE(result) << result.error;
}

// One edit to the base map and the error it must cause. The expected text is matched as a part of
// the message, so it may stop early, as "must be between 1" does before the upper limit.
struct Mutation {
    const char* pointer;                 // JSON pointer into VALID_MAP
    std::optional<nlohmann::json> value; // nothing: remove the member
    const char* expected;                // after "levels/broken.tmj: "
};

TEST(TiledMapErrors, BadMembersNameTheFileAndThePath) {
    using nlohmann::json;
    // Some values sit just past a limit: 4294967296 is 2 to the 32nd, one more than a 32-bit tile
    // id can hold. Index 1 of the tiles and of the tile sets is one past the base map's last
    // entry, so those cases append a second entry that clashes with the first. The string given as
    // layer data is refused because no encoding member comes with it.
    const Mutation cases[] = {
        {"/width", std::nullopt, "width: missing"},
        {"/width", "2", "width: expected an integer, found a string"},
        {"/width", 0, "width: must be between 1 and 16384, is 0"},
        {"/tileheight", 1.5, "tileheight: expected an integer, found a number"},
        {"/orientation", std::nullopt, "orientation: missing"},
        {"/orientation", "isometric",
         "orientation: only orthogonal maps are supported, this one is \"isometric\""},
        {"/orientation", "hexagonal", "orientation: only orthogonal maps are supported"},
        {"/infinite", true, "infinite: infinite maps are not supported"},
        {"/type", "tileset", "type: expected a map, found \"tileset\""},
        {"/properties", json::object(), "properties: expected an array, found an object"},
        {"/layers", std::nullopt, "layers: missing"},
        {"/layers", json::object(), "layers: expected an array, found an object"},
        {"/layers/0", 5, "layers[0]: expected an object, found an integer"},
        {"/layers/0/type", "terrain", "layers[0].type: unknown layer type \"terrain\""},
        {"/layers/0/type", std::nullopt, "layers[0].type: missing"},
        {"/layers/0/visible", "yes", "layers[0].visible: expected a bool, found a string"},
        {"/layers/0/width", std::nullopt, "layers[0].width: missing"},
        {"/layers/0/data", json::array({1}), "layers[0].data: holds 1 cells, the layer's size needs 2"},
        {"/layers/0/data", json::array({1, -1}), "layers[0].data[1]: expected a tile id"},
        {"/layers/0/data", json::array({"1", 0}), "layers[0].data[0]: expected a tile id"},
        {"/layers/0/data", json::array({4294967296, 0}), "layers[0].data[0]: expected a tile id"},
        {"/layers/0/data", json::array({1.5, 0}), "layers[0].data[0]: expected a tile id"},
        {"/layers/0/data", "AQAAAAAAAAA=", "layers[0].data: expected an array of tile ids"},
        {"/layers/0/chunks", json::array(), "layers[0].chunks: infinite maps are not supported"},
        {"/layers/0/encoding", "hex", "layers[0].encoding: unknown encoding \"hex\""},
        {"/layers/0/offsetx", 1e10, "layers[0]: the layer is offset by more than 65536 pixels"},
        {"/layers/1/objects/0/x", std::nullopt, "layers[1].objects[0].x: missing"},
        {"/layers/1/objects/0/id", "one", "layers[1].objects[0].id: expected an integer, found a string"},
        {"/layers/1/objects/0/gid", -1, "layers[1].objects[0].gid: expected a tile id"},
        {"/layers/1/objects/0/polygon/0/y", std::nullopt, "layers[1].objects[0].polygon[0].y: missing"},
        {"/layers/1/objects/0/name", 3, "layers[1].objects[0].name: expected a string, found an integer"},
        {"/tilesets/0/firstgid", 0, "tilesets[0].firstgid: must be between 1"},
        {"/tilesets/0/tilewidth", std::nullopt, "tilesets[0].tilewidth: missing"},
        {"/tilesets/0/tiles/0/id", std::nullopt, "tilesets[0].tiles[0].id: missing"},
        {"/tilesets/0/tiles/1", json{{"id", 0}}, "tilesets[0].tiles: tile 0 is described twice"},
        {"/tilesets/1", json{{"firstgid", 1}, {"tilewidth", 8}, {"tileheight", 8}},
         "tilesets: two tile sets start at gid 1"},
    };
    for (const Mutation& c : cases) {
        SCOPED_TRACE(c.pointer);
        // Parsed anew for each case, since the edit below changes the map and must not carry over
        // to the next one.
        json map = json::parse(VALID_MAP);
        const json::json_pointer pointer(c.pointer);
        // Assigning through a pointer also creates what is not there, as with "infinite", which
        // the base map lacks. Removing goes through the parent: for "/layers/0/width" the parent
        // is the first layer and back() is "width". That erases by key, so a removal has to name
        // an object's member; an array element would make the JSON library throw.
        if (c.value)
            map[pointer] = *c.value;
        else
            map[pointer.parent_pointer()].erase(pointer.back());
        const TiledLoadResult result = Parse(map.dump());
        EXPECT_FALSE(result);
        // The file name is part of the expected text, so an error that gives the right member but
        // no file fails as well.
        EXPECT_THAT(result.error, HasSubstr(std::string("levels/broken.tmj: ") + c.expected));
    }
}

struct EncodedData {
    const char* name;
    const char* encoding;
    const char* compression;
    const char* data;
    const char* expected;
};

TEST(TiledMapErrors, CompressedOrMalformedBase64DataIsRefused) {
    // Two cells of 4 bytes make 8 bytes, which base64 writes as 12 characters including one "=".
    // The cut-short text has 9 characters, not a multiple of 4, so it fails as base64. The
    // one-cell text is valid base64 but yields 4 bytes, so it gets as far as the cell count and
    // fails there.
    const EncodedData cases[] = {
        {"zlib", "base64", "zlib", "eJxjZGBgAAAACAAC",
         "layers[0].compression: \"zlib\" compressed tile data"},
        {"gzip", "base64", "gzip", "H4sIAAAAAAAAA2NkYGAAAMvBdVQIAAAA", "\"gzip\" compressed tile data"},
        {"zstd", "base64", "zstd", "KLUv/SAIQQAAAQAAAAAAAAA=", "\"zstd\" compressed tile data"},
        {"not base64", "base64", "", "AQAA*AAAAAA=", "layers[0].data: is not valid base64"},
        {"cut short", "base64", "", "AQAAAAAAA", "layers[0].data: is not valid base64"},
        {"one cell of two", "base64", "",
         "AQAAAA==", "layers[0].data: holds 1 cells, the layer's size needs 2"},
    };
    for (const EncodedData& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json map = nlohmann::json::parse(VALID_MAP);
        map["layers"][0]["encoding"] = c.encoding;
        map["layers"][0]["compression"] = c.compression;
        map["layers"][0]["data"] = c.data;
        const TiledLoadResult result = Parse(map.dump());
        EXPECT_FALSE(result);
        EXPECT_THAT(result.error, HasSubstr(c.expected));
    }
}

TEST(TiledMapErrors, Base64DataDecodesLittleEndianWithFlags) {
    nlohmann::json map = nlohmann::json::parse(VALID_MAP);
    map["layers"][0]["encoding"] = "base64";
    map["layers"][0]["data"] = "AQAAgAIAAAA="; // 0x80000001, 2
    const TiledLoadResult result = Parse(map.dump());
    ASSERT_TRUE(result) << result.error;
    // The cell 0x80000001 is stored lowest byte first, as 01 00 00 80. Its top bit is the
    // horizontal flip and becomes the first flag, leaving tile id 1.
    EXPECT_EQ(result.map->layers[0].cells[0], (TiledCell{1, true, false, false, false}));
    EXPECT_EQ(result.map->layers[0].cells[1], (TiledCell{2}));
}

struct NotJson {
    const char* name;
    const char* text;
    const char* expected;
};

TEST(TiledMapErrors, TextThatIsNotJsonNamesTheLine) {
    const NotJson cases[] = {
        {"empty", "", "levels/broken.tmj:1: not valid JSON"},
        {"garbage", "<?xml version=\"1.0\"?>", "levels/broken.tmj:1: not valid JSON"},
        {"third line", "{\n  \"width\": 2,\n  \"height\": oops\n}", "levels/broken.tmj:3: not valid JSON"},
        {"cut off", "{\"layers\":[", "levels/broken.tmj:1: not valid JSON"},
        {"an array", "[]", "levels/broken.tmj: top level: expected an object, found an array"},
    };
    for (const NotJson& c : cases) {
        SCOPED_TRACE(c.name);
        const TiledLoadResult result = Parse(c.text);
        EXPECT_FALSE(result);
        EXPECT_THAT(result.error, HasSubstr(c.expected));
    }
}

TEST(TiledMapErrors, GroupsNestedAbsurdlyDeepAreRefused) {
    nlohmann::json layers = nlohmann::json::array();
    // Each pass wraps the list so far in one more group, starting from an empty list. After 40
    // passes the groups are 40 deep, past the limit of 32 named in the error.
    for (int i = 0; i < 40; ++i)
        layers = nlohmann::json::array({{{"type", "group"}, {"name", "g"}, {"layers", layers}}});
    nlohmann::json map = nlohmann::json::parse(VALID_MAP);
    // Replaces both of the base map's layers, so the nesting is the sole change.
    map["layers"] = layers;
    const TiledLoadResult result = Parse(map.dump());
    EXPECT_FALSE(result);
    EXPECT_THAT(result.error, HasSubstr("group layers are nested more than 32 deep"));
}

// A property as written in the map, with the type and value it must load as. Both are compared, so
// a whole number declared as float has to arrive as 3.0 under the Float type.
struct PropertyCase {
    const char* json; // one entry of a "properties" array
    TiledPropertyType type;
    TiledProperty::Value value;
};

TEST(TiledProperties, ReadsEveryType) {
    // Eight colour digits put alpha first: "#80ff2001" is alpha 80, red ff, green 20, blue 01,
    // while TiledColor takes alpha last. Six digits get full alpha, and hex letters may be in
    // either case. A property without a type is read as a string.
    const PropertyCase cases[] = {
        {R"({"name":"p","type":"string","value":"hello"})", TiledPropertyType::String, std::string("hello")},
        {R"({"name":"p","value":"untyped"})", TiledPropertyType::String, std::string("untyped")},
        {R"({"name":"p","type":"int","value":-7})", TiledPropertyType::Int, -7},
        {R"({"name":"p","type":"float","value":2.25})", TiledPropertyType::Float, 2.25},
        {R"({"name":"p","type":"float","value":3})", TiledPropertyType::Float, 3.0},
        {R"({"name":"p","type":"bool","value":false})", TiledPropertyType::Bool, false},
        {R"({"name":"p","type":"color","value":"#80ff2001"})", TiledPropertyType::Color,
         TiledColor{0xff, 0x20, 1, 0x80}},
        {R"({"name":"p","type":"color","value":"#A0b0C0"})", TiledPropertyType::Color,
         TiledColor{0xa0, 0xb0, 0xc0, 0xff}},
        {R"({"name":"p","type":"color","value":""})", TiledPropertyType::Color, TiledColor{}},
        {R"({"name":"p","type":"file","value":"../Audio/x.ogg"})", TiledPropertyType::File,
         std::string("../Audio/x.ogg")},
        {R"({"name":"p","type":"object","value":12})", TiledPropertyType::Object, TiledObjectRef{12}},
        {R"({"name":"p","type":"object","value":0})", TiledPropertyType::Object, TiledObjectRef{0}},
    };
    for (const PropertyCase& c : cases) {
        SCOPED_TRACE(c.json);
        nlohmann::json map = nlohmann::json::parse(VALID_MAP);
        // The base map has no properties, so the case's entry is the single one and is found at
        // index 0.
        map["properties"] = nlohmann::json::array({nlohmann::json::parse(c.json)});
        const TiledLoadResult result = Parse(map.dump());
        ASSERT_TRUE(result) << result.error;
        ASSERT_EQ(result.map->properties.Size(), 1u);
        EXPECT_EQ(result.map->properties[0].type, c.type);
        EXPECT_EQ(result.map->properties[0].value, c.value);
    }
}

struct BadProperty {
    const char* json;
    const char* expected;
};

TEST(TiledProperties, RefusesValuesOfTheWrongType) {
    // Values are not converted between types: the string "7" is no integer and "true" is no bool.
    // 3000000000 is a whole number but exceeds the 32-bit maximum of 2147483647. An object
    // reference of -1 is refused, although 0 is accepted above. The last entry is a bare number
    // where an object belongs.
    const BadProperty cases[] = {
        {R"({"name":"p","type":"int","value":2.5})",
         "properties[0].value: expected an integer, found a number"},
        {R"({"name":"p","type":"int","value":"7"})",
         "properties[0].value: expected an integer, found a string"},
        {R"({"name":"p","type":"int","value":3000000000})", "properties[0].value: must be between"},
        {R"({"name":"p","type":"float","value":"x"})",
         "properties[0].value: expected a number, found a string"},
        {R"({"name":"p","type":"bool","value":"true"})",
         "properties[0].value: expected a bool, found a string"},
        {R"({"name":"p","type":"bool"})", "properties[0].value: missing"},
        {R"({"name":"p","type":"color","value":"red"})", "properties[0].value: expected a colour"},
        {R"({"name":"p","type":"color","value":"#12345"})", "properties[0].value: expected a colour"},
        {R"({"name":"p","type":"color","value":"#1234567g"})", "properties[0].value: expected a colour"},
        {R"({"name":"p","type":"object","value":-1})", "properties[0].value: must be between 0"},
        {R"({"name":"p","type":"string","value":5})",
         "properties[0].value: expected a string, found an integer"},
        {R"({"name":"p","type":"vector","value":5})", "properties[0].type: unknown property type \"vector\""},
        {R"({"type":"int","value":5})", "properties[0].name: missing"},
        {R"(7)", "properties[0]: expected an object, found an integer"},
    };
    for (const BadProperty& c : cases) {
        SCOPED_TRACE(c.json);
        nlohmann::json map = nlohmann::json::parse(VALID_MAP);
        map["properties"] = nlohmann::json::array({nlohmann::json::parse(c.json)});
        const TiledLoadResult result = Parse(map.dump());
        EXPECT_FALSE(result);
        EXPECT_THAT(result.error, HasSubstr(std::string("levels/broken.tmj: ") + c.expected));
    }
}

TEST(TiledProperties, SkipsCustomClassPropertiesWithAWarning) {
    nlohmann::json map = nlohmann::json::parse(VALID_MAP);
    // The class property comes first, so skipping it must not end the reading: "after" still loads
    // and moves up to index 0.
    map["properties"] = nlohmann::json::parse(R"([{"name":"stats","type":"class","propertytype":"Stats",
        "value":{"hp":3}}, {"name":"after","type":"int","value":1}])");
    const TiledLoadResult result = Parse(map.dump());
    ASSERT_TRUE(result) << result.error;
    ASSERT_EQ(result.map->properties.Size(), 1u);
    EXPECT_EQ(result.map->properties[0].name, "after");
    // A custom class is reported as a warning beside a loaded map, unlike the unknown type
    // "vector" above, which makes the load fail.
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_THAT(result.warnings[0], HasSubstr("property \"stats\" is of a custom class type"));
}

} // namespace
} // namespace eng
