/*
 * Places equal square tiles by index alone and draws each one with its ring. Pack sizes the image
 * from Columns and Rows, then uses the same column count to turn a tile's index into its cell, so
 * the two must agree. Rectangles are stored in the sheet's frame order.
 */
#include "tools/art/TileGridPacker.h"

#include <algorithm>

namespace art {
namespace {

// Repeats the tile's outermost pixels into the ring around it, corners included.
void Extrude(PixelGrid& image, const PixelGrid& tile, int x, int y) {
    const int w = tile.Width();
    const int h = tile.Height();
    for (int j = -SheetPacker::EXTRUDE; j < h + SheetPacker::EXTRUDE; ++j)
        for (int i = -SheetPacker::EXTRUDE; i < w + SheetPacker::EXTRUDE; ++i)
            if (i < 0 || j < 0 || i >= w || j >= h)
                image.Set(x + i, y + j, tile.At(std::clamp(i, 0, w - 1), std::clamp(j, 0, h - 1)));
}

} // namespace

int TileGridPacker::Columns(const ArtSheet& sheet) {
    const int count = static_cast<int>(sheet.frames.size());
    // Fewer tiles than columns narrow the grid; the lower bound of 1 keeps Rows from dividing by
    // zero on an empty sheet.
    return std::max(1, std::min(sheet.tileGrid->columns, count));
}

int TileGridPacker::Rows(const ArtSheet& sheet) {
    const int count = static_cast<int>(sheet.frames.size());
    const int columns = Columns(sheet);
    // Rounds up: 10 tiles in 8 columns give (10 + 7) / 8 = 2 rows.
    return std::max(1, (count + columns - 1) / columns);
}

PackedSheet TileGridPacker::Pack(const ArtSheet& sheet) {
    const int side = sheet.tileGrid->tileSize * sheet.scale;
    const int columns = Columns(sheet);
    const int rows = Rows(sheet);
    const int width = 2 * MARGIN + columns * side + (columns - 1) * SPACING;
    const int height = 2 * MARGIN + rows * side + (rows - 1) * SPACING;
    PackedSheet packed{PixelGrid(width, height), {}};
    for (std::size_t i = 0; i < sheet.frames.size(); ++i) {
        const int index = static_cast<int>(i);
        // With side 16 and 8 columns, tile 9 falls in column 1, row 1, so both x and y are 1 + 1 *
        // 18 = 19.
        const FrameRect rect{MARGIN + (index % columns) * (side + SPACING),
                             MARGIN + (index / columns) * (side + SPACING), side, side};
        const PixelGrid tile = sheet.frames[i].pixels.Scaled(sheet.scale);
        packed.image.Blit(tile, rect.x, rect.y);
        Extrude(packed.image, tile, rect.x, rect.y);
        packed.rects.push_back(rect);
    }
    return packed;
}

} // namespace art
