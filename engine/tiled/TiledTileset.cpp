/*
 * Turns gids into local tile ids and those into image rectangles. Both rely on FindTile, whose
 * binary search needs the tiles sorted by ascending id.
 */
#include "engine/tiled/TiledTileset.h"

#include <algorithm>

namespace eng {

const TiledTile* TiledTileset::FindTile(int localId) const {
    auto it = std::lower_bound(tiles.begin(), tiles.end(), localId,
                               [](const TiledTile& tile, int id) { return tile.id < id; });
    return it != tiles.end() && it->id == localId ? &*it : nullptr;
}

int TiledTileset::LocalId(std::uint32_t gid) const {
    if (gid < firstGid) return -1;
    const std::uint32_t local = gid - firstGid;
    if (local < static_cast<std::uint32_t>(std::max(tileCount, 0))) return static_cast<int>(local);
    // Image collections keep the ids of deleted tiles, so theirs may run past the count.
    if (local <= 0x0FFFFFFFu && FindTile(static_cast<int>(local))) return static_cast<int>(local);
    return -1;
}

TiledRect TiledTileset::TileRect(int localId) const {
    // A tile with its own image uses all of it, not a grid cell.
    if (const TiledTile* tile = FindTile(localId); tile && !tile->image.empty())
        return {0, 0, tile->imageWidth, tile->imageHeight};
    if (columns <= 0 || localId < 0) return {margin, margin, tileWidth, tileHeight};
    const long long column = localId % columns;
    // With 4 columns, 16 pixel tiles, margin 1 and spacing 2, tile 6 is column 2, row 1, at x 37,
    // y 19.
    const long long row = localId / columns;
    return {static_cast<int>(margin + column * (tileWidth + spacing)),
            static_cast<int>(margin + row * (tileHeight + spacing)), tileWidth, tileHeight};
}

} // namespace eng
