/*
 * Packs hand-made frames and checks where they land in the image and what surrounds them. Solid
 * makes plain one-colour frames, SheetPacker::Pack places them, and each test reads the returned
 * rectangles together with the image pixels. Rectangles exclude the ring, and they come back in
 * the order of the frames, which is how a test matches one to the other.
 */
#include "tools/art/SheetPacker.h"

#include <gtest/gtest.h>

namespace art {
namespace {

constexpr Rgba RED{255, 0, 0, 255};
constexpr Rgba BLUE{0, 0, 255, 255};

// Every pixel is set, so a test can recolour single ones afterwards and know what the rest holds.
ArtFrame Solid(const std::string& name, int w, int h, Rgba colour) {
    ArtFrame frame;
    frame.name = name;
    frame.pixels = PixelGrid(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            frame.pixels.Set(x, y, colour);
    return frame;
}

// The rectangle a frame really claims in the image: itself, its extruded ring and the gap beyond.
bool Apart(const FrameRect& a, const FrameRect& b) {
    // With a ring and a gap of 1, a frame at x = 1 that is 6 wide ends at 7 and keeps the space up
    // to 9 for itself. The next may start at 10, since its own ring begins at 9. Being clear on
    // one axis is enough.
    const int pad = SheetPacker::EXTRUDE + SheetPacker::GAP;
    return a.x + a.w + pad <= b.x - SheetPacker::EXTRUDE || b.x + b.w + pad <= a.x - SheetPacker::EXTRUDE ||
           a.y + a.h + pad <= b.y - SheetPacker::EXTRUDE || b.y + b.h + pad <= a.y - SheetPacker::EXTRUDE;
}

TEST(SheetPacker, KeepsFramesApartWithRingAndGapInsideTheImage) {
    ArtSheet sheet;
    const int sizes[][2] = {{16, 16}, {3, 20}, {40, 2}, {1, 1}, {7, 9}, {16, 16}, {5, 5}, {30, 12}};
    for (const auto& s : sizes)
        sheet.frames.push_back(Solid("f", s[0], s[1], RED));
    const PackedSheet packed = SheetPacker::Pack(sheet);
    // All frames share the name "f", so only the index links a rectangle to its frame.
    ASSERT_EQ(packed.rects.size(), sheet.frames.size());
    for (std::size_t i = 0; i < packed.rects.size(); ++i) {
        const FrameRect& r = packed.rects[i];
        EXPECT_EQ(r.w, sizes[i][0]);
        EXPECT_EQ(r.h, sizes[i][1]);
        EXPECT_GE(r.x, SheetPacker::EXTRUDE);
        EXPECT_GE(r.y, SheetPacker::EXTRUDE);
        // The ring must fit inside the image, but no gap is needed at the outer edge.
        EXPECT_LE(r.x + r.w + SheetPacker::EXTRUDE, packed.image.Width());
        EXPECT_LE(r.y + r.h + SheetPacker::EXTRUDE, packed.image.Height());
        // Apart gives the same answer both ways round, so each pair is tested once.
        for (std::size_t j = i + 1; j < packed.rects.size(); ++j)
            EXPECT_TRUE(Apart(r, packed.rects[j])) << i << " " << j;
    }
}

TEST(SheetPacker, RingRepeatsEdgePixelsAndGapStaysTransparent) {
    ArtSheet sheet;
    sheet.frames.push_back(Solid("a", 2, 2, RED));
    sheet.frames.back().pixels.Set(1, 1, BLUE); // bottom-right corner
    sheet.frames.push_back(Solid("b", 2, 2, RED));
    sheet.frames.push_back(Solid("c", 2, 2, RED)); // widens the shelf so that a and b share it
    const PackedSheet packed = SheetPacker::Pack(sheet);
    const FrameRect a = packed.rects[0];
    const FrameRect b = packed.rects[1];
    ASSERT_EQ(b.y, a.y) << "two small frames share a shelf";
    const PixelGrid& img = packed.image;
    EXPECT_EQ(img.At(a.x - 1, a.y - 1), RED);  // corner copies the frame's corner
    EXPECT_EQ(img.At(a.x + 2, a.y + 2), BLUE); // ... on every corner
    EXPECT_EQ(img.At(a.x + 2, a.y + 1), BLUE); // right edge repeats the right column
    EXPECT_EQ(img.At(a.x + 1, a.y + 2), BLUE); // bottom edge repeats the bottom row
    // The same ring column is red beside row 0 and blue beside row 1: the ring follows the edge
    // pixel by pixel.
    EXPECT_EQ(img.At(a.x + 2, a.y), RED);
    // The loop covers the full image height, so a frame on another shelf must not cross this
    // column either.
    for (int y = 0; y < img.Height(); ++y)
        EXPECT_EQ(img.At(a.x + 3, y), TRANSPARENT) << y; // the gap column
    // Two pixels of frame, a ring on both sides and the gap put b five columns after a.
    EXPECT_EQ(b.x, a.x + 2 + 2 * SheetPacker::EXTRUDE + SheetPacker::GAP);
}

TEST(SheetPacker, FillsShelvesInSourceOrder) {
    ArtSheet sheet;
    for (int i = 0; i < 9; ++i)
        sheet.frames.push_back(Solid("f", 6, 6, RED));
    const PackedSheet packed = SheetPacker::Pack(sheet);
    // Nine equal cells make a square of three shelves of three, left to right, top to bottom.
    for (int i = 0; i < 9; ++i) {
        // A cell is 6 pixels, two ring pixels and one of gap, 9 in all; the leading 1 is the ring.
        // Frame 4 is in column 1 of row 1, at 10,10.
        EXPECT_EQ(packed.rects[i].x, 1 + (i % 3) * 9) << i;
        EXPECT_EQ(packed.rects[i].y, 1 + (i / 3) * 9) << i;
    }
    // Three cells of 9 make 27, less the gap that the last one does not need.
    EXPECT_EQ(packed.image.Width(), 26);
    EXPECT_EQ(packed.image.Height(), 26);
}

TEST(SheetPacker, ScalesFramesBeforePlacingThem) {
    ArtSheet sheet;
    sheet.scale = 3;
    sheet.frames.push_back(Solid("a", 2, 1, RED));
    sheet.frames.back().pixels.Set(1, 0, BLUE);
    const PackedSheet packed = SheetPacker::Pack(sheet);
    const FrameRect r = packed.rects[0];
    EXPECT_EQ(r.w, 6);
    // Rectangles are in image pixels, after scaling: 2x1 at scale 3 is 6x3.
    EXPECT_EQ(r.h, 3);
    // Red covers columns 0 to 2 and blue 3 to 5, so the two checks sit on either side of the seam.
    EXPECT_EQ(packed.image.At(r.x + 2, r.y + 2), RED);
    EXPECT_EQ(packed.image.At(r.x + 3, r.y), BLUE);
    // A lone frame adds just its ring, 6 + 2 by 3 + 2.
    EXPECT_EQ(packed.image.Width(), 8);
    EXPECT_EQ(packed.image.Height(), 5);
}

} // namespace
} // namespace art
