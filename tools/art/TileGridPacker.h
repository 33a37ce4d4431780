#pragma once
// Lays a tile set's tiles out in the fixed grid Tiled reads: tile n sits in column n % columns, row
// n / columns, at margin + index * (tile + spacing). Each tile is ringed by a copy of its own edge pixels,
// and the rings of neighbours touch, so nearest-neighbour sampling at a tile's rim repeats its edge in the
// game and in the editor alike. Cells past the last tile stay transparent.

#include "tools/art/ArtSheet.h"
#include "tools/art/SheetPacker.h"

namespace art {

class TileGridPacker {
public:
    static constexpr int MARGIN = SheetPacker::EXTRUDE;
    static constexpr int SPACING = 2 * SheetPacker::EXTRUDE;

    // The sheet must have a tile grid and square frames of its tile size (the parser sees to both).
    static PackedSheet Pack(const ArtSheet& sheet);

    static int Columns(const ArtSheet& sheet);
    static int Rows(const ArtSheet& sheet);
};

} // namespace art
