/*
 * Builds a TiledObject from one JSON object, leaving coordinates in Tiled's pixels.
 * ReadTiledObject fills the plain members, lets ReadShape work out the shape from the keys
 * present, and reads the custom properties last. A template reference only adds a warning to the
 * shared context; the object is still returned.
 */
#include "engine/tiled/TiledObjectReader.h"

#include "engine/tiled/TiledPropertyReader.h"

#include <limits>

namespace eng {
namespace {

TiledPolygon ReadPoints(const TiledJsonReader& object, std::string_view key) {
    TiledPolygon points;
    for (const TiledJsonReader& item : object.Items(key))
        points.push_back({item.Number("x"), item.Number("y")});
    return points;
}

// Tiled 1.8 calls it "type", later versions "class"; a file may carry both, one of them empty.
std::string ReadType(const TiledJsonReader& json) {
    std::string type = json.OptionalString("type");
    return type.empty() ? json.OptionalString("class") : type;
}

// The first marker found decides, so an object with both "gid" and "polygon" is a tile. With no
// marker the default Rectangle stands.
void ReadShape(const TiledJsonReader& json, TiledObject& object) {
    if (json.Has("gid")) {
        object.shape = TiledObjectShape::Tile;
        // A raw gid carries Tiled's flip flags in its highest bits, so it needs the full unsigned
        // 32-bit range.
        object.tile = TiledCell::FromRaw(json.Uint32("gid"));
    } else if (json.Has("polygon")) {
        object.shape = TiledObjectShape::Polygon;
        object.points = ReadPoints(json, "polygon");
    } else if (json.Has("polyline")) {
        object.shape = TiledObjectShape::Polyline;
        object.points = ReadPoints(json, "polyline");
    } else if (json.OptionalBool("point", false)) {
        object.shape = TiledObjectShape::Point;
    } else if (json.OptionalBool("ellipse", false)) {
        object.shape = TiledObjectShape::Ellipse;
    } else if (json.Has("text")) {
        object.shape = TiledObjectShape::Text;
    }
}

} // namespace

TiledObject ReadTiledObject(const TiledJsonReader& json, TiledParseContext& context) {
    TiledObject object;
    // Negative ids are outside the accepted range; 0 is let through, though an object reference
    // uses 0 for "none".
    object.id = json.Int("id", 0, std::numeric_limits<int>::max());
    object.name = json.OptionalString("name");
    object.type = ReadType(json);
    object.x = json.Number("x");
    object.y = json.Number("y");
    object.width = json.OptionalNumber("width", 0);
    object.height = json.OptionalNumber("height", 0);
    object.rotation = json.OptionalNumber("rotation", 0);
    object.visible = json.OptionalBool("visible", true);
    ReadShape(json, object);
    // What the template would have supplied is not filled in, so absent optional members keep
    // their defaults.
    object.templatePath = json.OptionalString("template");
    if (!object.templatePath.empty())
        context.Warn(json.File() + ": " + json.Path() + ": object " + std::to_string(object.id) +
                     " uses the Tiled template \"" + object.templatePath +
                     "\"; templates are not supported, only the object's own members are read");
    object.properties = ReadTiledProperties(json, context);
    return object;
}

} // namespace eng
