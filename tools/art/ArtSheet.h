#pragma once
// A sprite sheet as its source describes it: frames of pixels with their pivots and 9-slice borders, in the
// order the artist wrote them (packing follows that order, so the output never depends on anything else).

#include "tools/art/PixelGrid.h"

#include <optional>
#include <string>
#include <vector>

namespace art {

// Normalised within the frame, (0, 0) at the bottom-left.
struct Pivot {
    double x = 0.5;
    double y = 0.5;
};

// Pixels kept unstretched at each edge when the frame is drawn as a 9-slice.
struct Border {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
};

struct ArtFrame {
    std::string name;
    PixelGrid pixels;
    Pivot pivot;
    std::optional<Border> border;
    int line = 0; // where the frame is declared, for messages
};

struct ArtSheet {
    // Art pixels per world unit; the atlas reports image pixels, i.e. this times the scale.
    int pixelsPerUnit = 16;
    // Each art pixel becomes scale x scale image pixels (the interface uses this for its finer grid).
    int scale = 1;
    std::vector<ArtFrame> frames;
};

} // namespace art
