#pragma once
// A grid of tiles, each a sprite with flip flags, drawn from its object's position: cell (0, 0) is the
// bottom-left one and cell (x, y) covers [x, x + 1) x [y, y + 1) times the cell size in the object's space.
// A tile's sprite is drawn with its pivot at the centre of its cell. The orientation matrix scales every tile
// about that centre (the level sets 1.01 so no seam can open between tiles); tile rectangles are snapped to
// whole picture pixels, so at the standard view that overlap rounds away and the art stays even. Only the
// cells in the camera's view are visited. The map's own object is placed without rotation or mirroring.

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class TilemapRenderer : public Renderer {
public:
    static constexpr const char* TYPE_NAME = "TilemapRenderer";

    Vec2 cellSize{1, 1};
    Color color = Color::White();

    static void Describe(TypeBuilder<TilemapRenderer>& t);

    // Resizing empties the map.
    void SetSize(int width, int height);
    int Width() const { return width; }
    int Height() const { return height; }

    // Cells outside the map are ignored; an empty sprite name clears the cell.
    void SetTile(int x, int y, const std::string& sprite, SpriteFlip flip = {});
    void ClearTile(int x, int y) { SetTile(x, y, {}); }
    bool HasTile(int x, int y) const;
    // The tile's sprite name, empty for an empty cell or one outside the map.
    const std::string& TileSprite(int x, int y) const;
    SpriteFlip TileFlip(int x, int y) const;
    int TileCount() const { return tileCount; }

    // Only its scale part (a and d) applies to the tiles.
    void SetOrientationMatrix(const Affine2& m) { orientation = m; }
    const Affine2& OrientationMatrix() const { return orientation; }

    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }

    // A cell's centre in world units.
    Vec2 CellCenterWorld(int x, int y) const;

    bool WorldBounds(Rect& out) const override;
    void Draw(RenderContext& context) override;

private:
    struct Cell {
        std::uint16_t tile = 0; // 1 + index into `palette`; 0: empty
        SpriteFlip flip;
    };
    struct PaletteEntry {
        std::string sprite;
        SpriteRef resolved;
        bool isResolved = false;
    };

    const Cell* At(int x, int y) const;
    Cell* At(int x, int y) { return const_cast<Cell*>(std::as_const(*this).At(x, y)); }
    const SpriteRef& Resolve(std::uint16_t tile);

    int width = 0;
    int height = 0;
    int tileCount = 0;
    std::vector<Cell> cells;
    std::vector<PaletteEntry> palette;
    Affine2 orientation;
};

} // namespace eng
