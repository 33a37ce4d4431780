/*
 * Places a sheet's frames on horizontal shelves and draws them. Pack scales the frames, lets
 * ShelfWidth choose a shelf width from the padded cell sizes, and assigns every rectangle. Only
 * then does it create the image, whose size is not known until the last shelf is filled. The
 * scaled frames, cells and rectangles share one index per frame.
 */
#include "tools/art/SheetPacker.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

struct Cell {
    int w = 0;
    int h = 0;
};

// Roughly square sheets keep both sides small; the widest cell must still fit on a shelf of its own.
int ShelfWidth(const std::vector<Cell>& cells) {
    // Four 18x18 cells count as 19x19 each with the gap: area 1444, side 38. That puts two on a
    // shelf, since 19 + 18 = 37 fits and 38 + 18 = 56 does not.
    long long area = 0;
    int widest = 0;
    for (const Cell& c : cells) {
        area += static_cast<long long>(c.w + SheetPacker::GAP) * (c.h + SheetPacker::GAP);
        widest = std::max(widest, c.w);
    }
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area))));
    return std::max(widest, side);
}

// Repeats the frame's outermost pixels into the ring around it.
void Extrude(PixelGrid& image, const PixelGrid& frame, int x, int y) {
    const int w = frame.Width();
    const int h = frame.Height();
    // std::clamp below needs w - 1 and h - 1 to be at least 0.
    if (frame.Empty()) return;
    // Running from -1 to w covers the corners as well, so the second loop needs only the sides.
    for (int i = -1; i <= w; ++i) {
        const int sx = std::clamp(i, 0, w - 1);
        image.Set(x + i, y - 1, frame.At(sx, 0));
        image.Set(x + i, y + h, frame.At(sx, h - 1));
    }
    for (int j = 0; j < h; ++j) {
        image.Set(x - 1, y + j, frame.At(0, j));
        image.Set(x + w, y + j, frame.At(w - 1, j));
    }
}

} // namespace

PackedSheet SheetPacker::Pack(const ArtSheet& sheet) {
    std::vector<PixelGrid> scaled;
    std::vector<Cell> cells;
    for (const ArtFrame& frame : sheet.frames) {
        scaled.push_back(frame.pixels.Scaled(sheet.scale));
        cells.push_back({scaled.back().Width() + 2 * EXTRUDE, scaled.back().Height() + 2 * EXTRUDE});
    }

    const int shelfWidth = ShelfWidth(cells);
    std::vector<FrameRect> rects;
    int x = 0;
    int y = 0;
    int shelfHeight = 0;
    int imageWidth = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (x > 0 && x + cells[i].w > shelfWidth) {
            y += shelfHeight + GAP;
            x = 0;
            shelfHeight = 0;
        }
        rects.push_back({x + EXTRUDE, y + EXTRUDE, scaled[i].Width(), scaled[i].Height()});
        // Measured before the gap is added to x, so no blank column trails the widest shelf.
        imageWidth = std::max(imageWidth, x + cells[i].w);
        shelfHeight = std::max(shelfHeight, cells[i].h);
        x += cells[i].w + GAP;
    }

    PackedSheet packed{PixelGrid(imageWidth, y + shelfHeight), std::move(rects)};
    for (std::size_t i = 0; i < scaled.size(); ++i) {
        const FrameRect& r = packed.rects[i];
        packed.image.Blit(scaled[i], r.x, r.y);
        Extrude(packed.image, scaled[i], r.x, r.y);
    }
    return packed;
}

} // namespace art
