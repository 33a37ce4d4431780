/*
 * Looks up tile sets by gid and layers by name with linear scans, returning pointers into the
 * vectors searched.
 */
#include "engine/tiled/TiledMap.h"

namespace eng {

const TiledTileset* FindTileset(const std::vector<TiledTileset>& tilesets, std::uint32_t gid) {
    const TiledTileset* found = nullptr;
    for (const auto& tileset : tilesets)
        if (tileset.firstGid <= gid && (!found || tileset.firstGid >= found->firstGid)) found = &tileset;
    // Gid 0 marks an empty cell, so it belongs to no tile set.
    return gid == 0 ? nullptr : found;
}

const TiledTileset* TiledMap::FindTileset(std::uint32_t gid) const {
    return eng::FindTileset(tilesets, gid);
}

const TiledLayer* TiledMap::FindLayer(std::string_view name) const {
    for (const auto& layer : layers)
        if (layer.name == name) return &layer;
    return nullptr;
}

} // namespace eng
