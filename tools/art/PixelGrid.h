#pragma once
// A rectangle of RGBA pixels, stored row by row from the top, as artists draw them and PNG stores them.

#include <cstdint>
#include <vector>

namespace art {

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Rgba&) const = default;
};

inline constexpr Rgba TRANSPARENT{0, 0, 0, 0};

enum class MirrorAxis { None, X, Y, XY };

class PixelGrid {
public:
    PixelGrid() = default;
    PixelGrid(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    bool Empty() const { return width == 0 || height == 0; }

    // (x, y) from the top-left; reads outside the grid see transparency, so callers need not clip.
    Rgba At(int x, int y) const;
    void Set(int x, int y, Rgba colour);
    const std::vector<Rgba>& Pixels() const { return pixels; }

    PixelGrid Mirrored(MirrorAxis axis) const;
    // Positive dx moves the picture right, positive dy moves it up; what leaves the grid is lost.
    PixelGrid Shifted(int dx, int dy) const;
    // Every pixel becomes a factor x factor block.
    PixelGrid Scaled(int factor) const;
    // Copies the source with its top-left at (x, y), clipping to this grid.
    void Blit(const PixelGrid& source, int x, int y);

    bool operator==(const PixelGrid&) const = default;

private:
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
};

} // namespace art
