#pragma once
// Lays a sheet's frames out in one image: shelves filled left to right in source order, each frame ringed by
// a copy of its own edge pixels (so nearest-neighbour sampling at the rim repeats the edge instead of reading
// a neighbour) and a transparent pixel between rings. Nothing but the source decides the layout.

#include "tools/art/ArtSheet.h"

#include <vector>

namespace art {

// A frame's place in the image, in image pixels from the top-left, without its extruded ring.
struct FrameRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

struct PackedSheet {
    PixelGrid image;
    std::vector<FrameRect> rects; // one per frame, in the sheet's order
};

class SheetPacker {
public:
    static constexpr int EXTRUDE = 1;
    static constexpr int GAP = 1;

    // Frames are scaled by the sheet's scale before they are placed.
    static PackedSheet Pack(const ArtSheet& sheet);
};

} // namespace art
