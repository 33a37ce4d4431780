#pragma once
// A tile reference as Tiled stores it: a global tile id whose top bits carry how the tile is flipped.

#include <cstdint>

namespace eng {

// Tiled applies the diagonal flip (swapping x and y) first, then the horizontal, then the vertical one.
struct TiledCell {
    static constexpr std::uint32_t FLIP_HORIZONTAL = 0x80000000u;
    static constexpr std::uint32_t FLIP_VERTICAL = 0x40000000u;
    static constexpr std::uint32_t FLIP_DIAGONAL = 0x20000000u;
    // Only hexagonal maps use it; orthogonal maps never set it, but it must not leak into the id.
    static constexpr std::uint32_t ROTATE_HEXAGONAL_120 = 0x10000000u;
    static constexpr std::uint32_t FLAG_MASK =
        FLIP_HORIZONTAL | FLIP_VERTICAL | FLIP_DIAGONAL | ROTATE_HEXAGONAL_120;

    std::uint32_t gid = 0; // 0 is an empty cell
    bool flipHorizontal = false;
    bool flipVertical = false;
    bool flipDiagonal = false;
    bool rotateHexagonal120 = false;

    static TiledCell FromRaw(std::uint32_t raw);
    std::uint32_t Raw() const;
    bool Empty() const { return gid == 0; }
    bool Flipped() const { return flipHorizontal || flipVertical || flipDiagonal || rotateHexagonal120; }

    bool operator==(const TiledCell&) const = default;
};

} // namespace eng
