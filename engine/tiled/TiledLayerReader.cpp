/*
 * Turns a map's nested layer array into a flat list in file order. ReadAll walks an array and Read
 * handles one entry; a group sends ReadGroup back into ReadAll with the state its children
 * inherit, and adds no entry of its own. ReadCommon fills the shared members and computes that
 * state for groups and plain layers alike. Malformed input leaves by exception, so a caller gets
 * the full list or none.
 */
#include "engine/tiled/TiledLayerReader.h"

#include "engine/tiled/TiledObjectReader.h"
#include "engine/tiled/TiledPropertyReader.h"
#include "engine/tiled/TiledTileDataReader.h"

#include <cmath>
#include <limits>

namespace eng {
namespace {

// What the enclosing groups pass down to the layers inside them.
struct GroupState {
    std::vector<std::string> names;
    bool visible = true;
    double opacity = 1;
    TiledPoint offset;
    int depth = 0;
};

struct LayerReader {
    const std::string& mapFile;
    TiledParseContext& context;
    std::vector<TiledLayer>& out;

    void ReadAll(const TiledJsonReader& owner, const GroupState& group);
    void Read(const TiledJsonReader& json, const GroupState& group);
    void ReadGroup(const TiledJsonReader& json, const GroupState& group);
};

// The members every kind of layer has, with the enclosing groups folded in.
GroupState ReadCommon(const TiledJsonReader& json, const GroupState& group, TiledLayer& layer,
                      TiledParseContext& context) {
    layer.id = json.OptionalInt("id", 0, 0, std::numeric_limits<int>::max());
    layer.name = json.OptionalString("name");
    layer.groups = group.names;
    layer.visible = group.visible && json.OptionalBool("visible", true);
    // Both values multiply and add down the nesting: a layer at opacity 0.5 in a group at 0.5 ends
    // at 0.25, and an offset of -8 in a group offset by 32 ends at 24.
    layer.opacity = group.opacity * json.OptionalNumber("opacity", 1);
    layer.offset = {group.offset.x + json.OptionalNumber("offsetx", 0),
                    group.offset.y + json.OptionalNumber("offsety", 0)};
    // The limit applies to the summed offset. As groups come through here too, a group beyond it
    // fails even if a layer inside would bring the sum back.
    if (std::abs(layer.offset.x) > TILED_MAX_LAYER_OFFSET ||
        std::abs(layer.offset.y) > TILED_MAX_LAYER_OFFSET)
        json.FailHere("the layer is offset by more than " +
                      std::to_string(static_cast<int>(TILED_MAX_LAYER_OFFSET)) + " pixels");
    layer.properties = ReadTiledProperties(json, context);
    // The layer's own groups list was copied before its name is added here, so a layer never lists
    // itself. Only ReadGroup uses this result.
    GroupState inner{group.names, layer.visible, layer.opacity, layer.offset, group.depth + 1};
    inner.names.push_back(layer.name);
    return inner;
}

void ReadTileLayer(const TiledJsonReader& json, TiledLayer& layer) {
    // Tested before anything else is read, so the user is told what to change instead of getting a
    // complaint about some other member.
    if (json.Has("chunks"))
        json.Fail("chunks", "infinite maps are not supported; untick \"Infinite\" in the map's properties");
    layer.kind = TiledLayerKind::Tile;
    layer.width = json.Int("width", 1, TILED_MAX_MAP_SIDE);
    layer.height = json.Int("height", 1, TILED_MAX_MAP_SIDE);
    // The product is taken in 64 bits so it cannot overflow an int, and it is checked before the
    // cell data is read.
    if (static_cast<long long>(layer.width) * layer.height > TILED_MAX_LAYER_CELLS)
        json.FailHere("a tile layer of " + std::to_string(layer.width) + " x " +
                      std::to_string(layer.height) + " cells is too large");
    layer.cells = ReadTiledTileData(json, layer.width, layer.height);
}

void ReadObjectLayer(const TiledJsonReader& json, TiledLayer& layer, TiledParseContext& context) {
    layer.kind = TiledLayerKind::Object;
    for (const TiledJsonReader& item : json.OptionalItems("objects"))
        layer.objects.push_back(ReadTiledObject(item, context));
}

void LayerReader::ReadAll(const TiledJsonReader& owner, const GroupState& group) {
    for (const TiledJsonReader& item : owner.Items("layers"))
        Read(item, group);
}

void LayerReader::ReadGroup(const TiledJsonReader& json, const GroupState& group) {
    // Depth counts the groups around this one, starting at 0 for a top-level group. The check
    // comes before the recursion, so it bounds how deep the calls can go.
    if (group.depth >= TILED_MAX_GROUP_DEPTH)
        json.FailHere("group layers are nested more than " + std::to_string(TILED_MAX_GROUP_DEPTH) + " deep");
    TiledLayer groupLayer; // only its folded state survives
    ReadAll(json, ReadCommon(json, group, groupLayer, context));
}

void LayerReader::Read(const TiledJsonReader& json, const GroupState& group) {
    const std::string type = json.String("type");
    if (type == "group") return ReadGroup(json, group);
    TiledLayer layer;
    ReadCommon(json, group, layer, context);
    if (type == "tilelayer")
        ReadTileLayer(json, layer);
    else if (type == "objectgroup")
        ReadObjectLayer(json, layer, context);
    else if (type == "imagelayer") {
        layer.kind = TiledLayerKind::Image;
        layer.image = ResolveTiledPath(mapFile, json.OptionalString("image"));
    } else
        json.Fail("type", "unknown layer type \"" + type + "\"");
    // Added only once the layer is completely read; an unknown type has thrown by now.
    out.push_back(std::move(layer));
}

} // namespace

std::vector<TiledLayer> ReadTiledLayers(const TiledJsonReader& map, const std::string& mapFile,
                                        TiledParseContext& context) {
    std::vector<TiledLayer> layers;
    LayerReader{mapFile, context, layers}.ReadAll(map, GroupState{});
    return layers;
}

} // namespace eng
