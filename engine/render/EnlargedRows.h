#pragma once
// Writing a row of pixels enlarged, each pixel as a square of scale x scale: the picture onto the screen, and
// sprite sheets doubled for the software renderer. The screen is a large block that is written and never read
// back, so on processors that can, the doubled rows (the scale of a 1280x720 window) go out with stores that
// bypass the cache: the cache is then left to the drawing, and the memory is not first read in only to be
// overwritten.

#include <cstddef>
#include <cstdint>

namespace eng {

// `from` holds `width` pixels; `out` is the first of the `scale` rows to write, `pitch` bytes apart.
void WriteEnlargedRows(const std::uint32_t* from, int width, int scale, std::uint8_t* out, std::size_t pitch);
// Makes the rows written with cache-bypassing stores visible before the screen is handed on.
void FinishEnlargedRows();

} // namespace eng
