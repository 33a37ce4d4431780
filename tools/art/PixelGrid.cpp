/*
 * Bounds-checked pixel storage and the picture transforms built on it. The transforms read and
 * write through At and Set, which ignore coordinates outside the grid, so they can run plain loops
 * without clipping. Mirrored, Shifted and Scaled return a new grid, while Blit changes this one.
 */
#include "tools/art/PixelGrid.h"

#include <cstddef>

namespace art {

// The storage is sized from the clamped members, not from w and h, so this relies on width and
// height being declared before pixels.
PixelGrid::PixelGrid(int w, int h)
    : width(w > 0 ? w : 0), height(h > 0 ? h : 0),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), TRANSPARENT) {}

Rgba PixelGrid::At(int x, int y) const {
    if (!Inside(x, y)) return TRANSPARENT;
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
}

void PixelGrid::Set(int x, int y, Rgba colour) {
    if (!Inside(x, y)) return;
    pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
        colour;
}

PixelGrid PixelGrid::Mirrored(MirrorAxis axis) const {
    const bool flipX = axis == MirrorAxis::X || axis == MirrorAxis::XY;
    const bool flipY = axis == MirrorAxis::Y || axis == MirrorAxis::XY;
    PixelGrid out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out.Set(flipX ? width - 1 - x : x, flipY ? height - 1 - y : y, At(x, y));
    return out;
}

// With dy = 1, row 0 reads row 1, and the last row reads outside the grid and so turns
// transparent.
PixelGrid PixelGrid::Shifted(int dx, int dy) const {
    PixelGrid out(width, height);
    // A shift past the edge leaves nothing; stopping here also keeps the index arithmetic in range.
    if (dx >= width || -dx >= width || dy >= height || -dy >= height) return out;
    // Rows run downwards, so moving the picture up lowers the row index.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out.Set(x, y, At(x - dx, y + dy));
    return out;
}

// With factor 3, output columns 0 to 2 read source column 0 and columns 3 to 5 read column 1.
PixelGrid PixelGrid::Scaled(int factor) const {
    if (factor <= 1) return *this;
    PixelGrid out(width * factor, height * factor);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.Set(x, y, At(x / factor, y / factor));
    return out;
}

// Transparent source pixels overwrite too; nothing is blended.
void PixelGrid::Blit(const PixelGrid& source, int x, int y) {
    for (int sy = 0; sy < source.height; ++sy)
        for (int sx = 0; sx < source.width; ++sx)
            Set(x + sx, y + sy, source.At(sx, sy));
}

} // namespace art
