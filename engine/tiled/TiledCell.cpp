/*
 * Splits a raw tile reference into id and flip flags and joins them again, so 0x80000005 becomes
 * gid 5 flipped horizontally.
 */
#include "engine/tiled/TiledCell.h"

namespace eng {

TiledCell TiledCell::FromRaw(std::uint32_t raw) {
    TiledCell cell;
    cell.gid = raw & ~FLAG_MASK;
    cell.flipHorizontal = (raw & FLIP_HORIZONTAL) != 0;
    cell.flipVertical = (raw & FLIP_VERTICAL) != 0;
    cell.flipDiagonal = (raw & FLIP_DIAGONAL) != 0;
    cell.rotateHexagonal120 = (raw & ROTATE_HEXAGONAL_120) != 0;
    return cell;
}

std::uint32_t TiledCell::Raw() const {
    // Masking keeps stray high bits in gid from showing up as flips.
    std::uint32_t raw = gid & ~FLAG_MASK;
    if (flipHorizontal) raw |= FLIP_HORIZONTAL;
    if (flipVertical) raw |= FLIP_VERTICAL;
    if (flipDiagonal) raw |= FLIP_DIAGONAL;
    if (rotateHexagonal120) raw |= ROTATE_HEXAGONAL_120;
    return raw;
}

} // namespace eng
