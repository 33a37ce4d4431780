#pragma once
// Reads a .pix source: our pixel art kept as text. The format, for artists:
//
//   # A line starting with '#' is a comment. Blocks (a palette, a frame's rows) end at a blank line.
//   pixelsPerUnit 16      art pixels per world unit (default 16)
//   scale 4               every art pixel becomes 4x4 image pixels (default 1, at most 16)
//   pivot bottom          default pivot of the frames that follow (default center)
//
//   palette               one character to a colour; '.' is always transparent, '#' cannot be used
//   k #1a1020
//   g #00000080           #RRGGBBAA for partial transparency
//
//   frame coin-0 pivot=0.5,0.5 border=2,2,2,2
//   ..kkkk..
//   .kyyyyk.              rows top to bottom, all of one width, drawn with palette characters
//
//   frame coin-3 from=coin-1 mirror=x        reuse an earlier frame, mirrored (x, y or xy)
//   frame bob-1 from=bob-0 shift=0,1         ... or moved (right, up) by whole pixels
//
// pivot= takes X,Y normalised with (0,0) at the bottom-left, or one of center, bottom, top, left, right,
// bottom-left, bottom-right, top-left, top-right. border= is the 9-slice border in art pixels: left, bottom,
// right, top. A reused frame keeps its source's pivot and border (mirrored with it) unless it sets its own.
// Animation frames are named <anim>-<n>; frame names use letters, digits, '_', '-' and '.'.
//
// A tile set starts with `tileset 16` (square tiles of that side) and may set `columns 8` (tiles to a row).
// Its frames take shape= (slope-up, slope-down, or X,Y,X,Y,... in the tile's pixels, y down) and
// prop.NAME=VALUE; they cannot take pivot= or border=, and their names cannot be numbers (those are the ids).

#include "tools/art/ArtSheet.h"

#include <string>
#include <string_view>
#include <vector>

namespace art {

struct SourceError {
    int line = 0;
    std::string message;
};

struct ParseOutcome {
    ArtSheet sheet;
    std::vector<SourceError> errors;

    bool Ok() const { return errors.empty(); }
};

class PixParser {
public:
    // Reports every problem it finds, not just the first, so an artist can fix a file in one go.
    static ParseOutcome Parse(std::string_view text);
};

} // namespace art
