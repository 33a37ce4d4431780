/*
 * Stores a grid of tiles and draws those near the view. A cell holds a small number into a palette
 * of sprite names rather than the name itself: zero is an empty cell, and n stands for palette
 * entry n - 1. SetTile adds to the palette, and Resolve looks up an entry's sprite when Draw first
 * needs it. SetTile and SetSize also keep a running count of filled cells, which lets WorldBounds
 * report an empty map without scanning it.
 */
#include "engine/render/TilemapRenderer.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteSheet.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {
namespace {
// TileSprite returns a reference, so its empty answer needs a string that outlives the call.
const std::string NO_SPRITE;
}

void TilemapRenderer::Describe(TypeBuilder<TilemapRenderer>& t) {
    Renderer::Describe(t);
    t.Field("cellSize", &TilemapRenderer::cellSize);
    t.Field("color", &TilemapRenderer::color);
}

void TilemapRenderer::SetSize(int w, int h) {
    width = std::max(0, w);
    height = std::max(0, h);
    // Every cell is emptied, so the old contents are lost even when the size stays the same. The
    // palette is kept.
    cells.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Cell{});
    tileCount = 0;
}

const TilemapRenderer::Cell* TilemapRenderer::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
    return &cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
}

void TilemapRenderer::SetTile(int x, int y, const std::string& sprite, SpriteFlip flip) {
    Cell* cell = At(x, y);
    if (!cell) return;
    std::uint16_t tile = 0;
    if (!sprite.empty()) {
        auto it = std::find_if(palette.begin(), palette.end(),
                               [&](const PaletteEntry& e) { return e.sprite == sprite; });
        if (it == palette.end()) {
            // Zero is reserved, so a 16-bit cell can number 65,535 kinds. Past that the cell keeps
            // its previous tile.
            if (palette.size() >= std::numeric_limits<std::uint16_t>::max()) {
                Log::Error("TilemapRenderer: more kinds of tile than a map can hold; \"" + sprite +
                           "\" left out");
                return;
            }
            palette.push_back({sprite, {}, false});
            // Adding to the palette may move its storage, so the iterator is taken afresh.
            it = palette.end() - 1;
        }
        tile = static_cast<std::uint16_t>(it - palette.begin() + 1);
    }
    // Adds one when an empty cell is filled, subtracts one when a filled cell is cleared, and adds
    // nothing when one tile replaces another.
    tileCount += (tile != 0) - (cell->tile != 0);
    cell->tile = tile;
    cell->flip = flip;
}

bool TilemapRenderer::HasTile(int x, int y) const {
    const Cell* c = At(x, y);
    return c && c->tile != 0;
}

const std::string& TilemapRenderer::TileSprite(int x, int y) const {
    const Cell* c = At(x, y);
    return c && c->tile ? palette[c->tile - 1].sprite : NO_SPRITE;
}

SpriteFlip TilemapRenderer::TileFlip(int x, int y) const {
    const Cell* c = At(x, y);
    return c ? c->flip : SpriteFlip{};
}

// The tile number must not be zero, since entry tile - 1 is read without a check.
const SpriteRef& TilemapRenderer::Resolve(std::uint16_t tile) {
    PaletteEntry& e = palette[tile - 1];
    // Sprites are looked up on the first draw, so a map that is never drawn never loads its pictures.
    if (!e.isResolved) {
        e.resolved = SpriteSheet::Find(FindService<Resources>(), e.sprite);
        e.isResolved = true;
    }
    return e.resolved;
}

Vec2 TilemapRenderer::CellCenterWorld(int x, int y) const {
    // With cells of 1 x 1, cell (2, 0) has its centre at (2.5, 0.5) before the transform is
    // applied.
    return transform().TransformPoint({(x + 0.5f) * cellSize.x, (y + 0.5f) * cellSize.y});
}

bool TilemapRenderer::WorldBounds(Rect& out) const {
    if (tileCount == 0) return false;
    Vec2 origin = transform().Position().XY();
    Vec2 scale = transform().LossyScale();
    out = {origin.x, origin.y, width * cellSize.x * scale.x, height * cellSize.y * scale.y};
    return true;
}

void TilemapRenderer::Draw(RenderContext& context) {
    Vec2 origin = transform().Position().XY();
    Vec2 scale = transform().LossyScale();
    Vec2 cell{cellSize.x * scale.x, cellSize.y * scale.y};
    // Both sizes are divisors below, so zero has to stop here; a negative scale also draws
    // nothing.
    if (cell.x <= 0 || cell.y <= 0) return;
    Rect view = context.View().WorldRect();
    // One cell of margin each way: a tile scaled past its cell may reach into view from just outside.
    int x0 = std::max(0, static_cast<int>(std::floor((view.x - origin.x) / cell.x)) - 1);
    // With the origin at 0, cells 1 high and a view from 5.3 to 15.3, rows 4 to 16 are visited.
    // Clamping to the map keeps the direct cell index in range, and for a map without cells the
    // loops don't run.
    int y0 = std::max(0, static_cast<int>(std::floor((view.y - origin.y) / cell.y)) - 1);
    int x1 = std::min(width - 1, static_cast<int>(std::floor((view.x + view.w - origin.x) / cell.x)) + 1);
    int y1 = std::min(height - 1, static_cast<int>(std::floor((view.y + view.h - origin.y) / cell.y)) + 1);
    // Absolute values keep the orientation from turning the size negative; mirroring is passed
    // separately as the cell's flip.
    Vec2 tileScale{std::fabs(orientation.a) * scale.x, std::fabs(orientation.d) * scale.y};
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const Cell& c = cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                  static_cast<std::size_t>(x)];
            if (!c.tile) continue;
            const SpriteRef& sprite = Resolve(c.tile);
            if (!sprite) continue;
            Rect local = sprite.sprite->LocalBounds();
            Vec2 centre{origin.x + (x + 0.5f) * cell.x, origin.y + (y + 0.5f) * cell.y};
            // The sprite's own bounds are scaled and placed from the cell's centre, so a tile
            // isn't stretched to fill its cell.
            Rect world{centre.x + local.x * tileScale.x, centre.y + local.y * tileScale.y,
                       local.w * tileScale.x, local.h * tileScale.y};
            context.DrawSpriteInRect(sprite, world, color, c.flip);
        }
    }
}

} // namespace eng
