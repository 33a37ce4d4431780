#include "engine/tiled/SolidOutlineBuilder.h"

#include "engine/tiled/OutlineEdges.h"
#include "engine/tiled/OutlineGrid.h"
#include "engine/tiled/OutlineLoops.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Twice the signed area, measured from the first point so the products stay small.
std::int64_t DoubleArea(const GridPolygon& polygon) {
    std::int64_t sum = 0;
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i)
        sum += Cross(polygon[0], polygon[i], polygon[i + 1]);
    return sum;
}

// Snapping can fold neighbouring points together and flips turn shapes over: tidy up before use.
void AddNormalised(GridPolygon polygon, std::vector<GridPolygon>& out) {
    polygon.erase(std::unique(polygon.begin(), polygon.end()), polygon.end());
    while (polygon.size() > 1 && polygon.front() == polygon.back())
        polygon.pop_back();
    if (polygon.size() < 3) return;
    const std::int64_t area = DoubleArea(polygon);
    if (area == 0) return;
    if (area < 0) std::reverse(polygon.begin(), polygon.end());
    out.push_back(std::move(polygon));
}

// A point of the tile's own space (pixels, y down, tile of w x h) as the flipped cell shows it: diagonal flip
// first, then horizontal, then vertical, as Tiled draws it.
TiledPoint Flip(TiledPoint p, const TiledCell& cell, double w, double h) {
    if (cell.flipDiagonal) {
        std::swap(p.x, p.y);
        std::swap(w, h);
    }
    if (cell.flipHorizontal) p.x = w - p.x;
    if (cell.flipVertical) p.y = h - p.y;
    return p;
}

// Turns a layer's cells into integer polygons, counter-clockwise in a y-up world.
class CellShapes {
public:
    CellShapes(const TiledLayer& layer_, const std::vector<TiledTileset>& tilesets_,
               const TiledCoordinates& coords)
        : layer(layer_), tilesets(tilesets_), tileWidth(coords.TileWidth()), tileHeight(coords.TileHeight()),
          mapHeight(coords.MapHeightInPixels()) {}

    void AddCell(int column, int row, std::vector<GridPolygon>& out) const;

private:
    // Map pixels with y up, the layer's offset applied, to the world grid.
    GridPoint Snap(double x, double y) const {
        return {std::llround((x + layer.offset.x) / tileWidth * OUTLINE_STEPS_PER_UNIT),
                std::llround((y - layer.offset.y) / tileHeight * OUTLINE_STEPS_PER_UNIT)};
    }
    void AddSquare(double left, double bottom, std::vector<GridPolygon>& out) const;
    void AddTileShapes(const TiledTileset& tileset, const TiledTile& tile, const TiledCell& cell, double left,
                       double bottom, std::vector<GridPolygon>& out) const;

    const TiledLayer& layer;
    const std::vector<TiledTileset>& tilesets;
    int tileWidth;
    int tileHeight;
    double mapHeight;
};

void CellShapes::AddSquare(double left, double bottom, std::vector<GridPolygon>& out) const {
    out.push_back({Snap(left, bottom), Snap(left + tileWidth, bottom),
                   Snap(left + tileWidth, bottom + tileHeight), Snap(left, bottom + tileHeight)});
}

// Tiles taller or wider than the grid are drawn from the cell's bottom-left corner; so are their shapes.
void CellShapes::AddTileShapes(const TiledTileset& tileset, const TiledTile& tile, const TiledCell& cell,
                               double left, double bottom, std::vector<GridPolygon>& out) const {
    const double w = tileset.tileWidth, h = tileset.tileHeight;
    const double shownHeight = cell.flipDiagonal ? w : h;
    for (const TiledPolygon& shape : tile.collision) {
        GridPolygon polygon;
        for (TiledPoint p : shape) {
            const TiledPoint shown = Flip(p, cell, w, h);
            polygon.push_back(Snap(left + shown.x, bottom + shownHeight - shown.y));
        }
        AddNormalised(std::move(polygon), out);
    }
}

void CellShapes::AddCell(int column, int row, std::vector<GridPolygon>& out) const {
    const TiledCell& cell = layer.CellAt(column, row);
    if (cell.Empty()) return;
    const double left = static_cast<double>(column) * tileWidth;
    const double bottom = mapHeight - static_cast<double>(row + 1) * tileHeight;
    const TiledTileset* tileset = FindTileset(tilesets, cell.gid);
    const int localId = tileset ? tileset->LocalId(cell.gid) : -1;
    const TiledTile* tile = localId >= 0 ? tileset->FindTile(localId) : nullptr;
    if (tile && !tile->collision.empty())
        AddTileShapes(*tileset, *tile, cell, left, bottom, out);
    else
        AddSquare(left, bottom, out);
}

} // namespace

std::vector<WorldLoop> BuildSolidOutlines(const TiledLayer& layer, const std::vector<TiledTileset>& tilesets,
                                          const TiledCoordinates& coordinates) {
    if (layer.kind != TiledLayerKind::Tile ||
        layer.cells.size() != static_cast<std::size_t>(layer.width) * static_cast<std::size_t>(layer.height))
        return {};
    const CellShapes cellShapes(layer, tilesets, coordinates);
    std::vector<GridPolygon> shapes;
    for (int row = 0; row < layer.height; ++row)
        for (int column = 0; column < layer.width; ++column)
            cellShapes.AddCell(column, row, shapes);
    const std::vector<GridPolygon> loops = StitchLoops(BoundaryEdges(shapes, OUTLINE_STEPS_PER_UNIT));

    std::vector<WorldLoop> world;
    world.reserve(loops.size());
    for (const GridPolygon& loop : loops) {
        WorldLoop& out = world.emplace_back();
        out.reserve(loop.size());
        for (GridPoint p : loop)
            out.push_back({static_cast<float>(static_cast<double>(p.x) / OUTLINE_STEPS_PER_UNIT),
                           static_cast<float>(static_cast<double>(p.y) / OUTLINE_STEPS_PER_UNIT)});
    }
    return world;
}

std::vector<WorldLoop> BuildSolidOutlines(const TiledMap& map, const TiledLayer& layer) {
    return BuildSolidOutlines(layer, map.tilesets, map.Coordinates());
}

} // namespace eng
