/*
 * Writes one row of picture pixels as `scale` screen rows, choosing between a plain copy and SSE2
 * streaming stores. Streaming is used only for doubling into 16-byte aligned rows. After the last
 * row, FinishEnlargedRows must be called once before the result is handed on.
 */
#include "engine/render/EnlargedRows.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng {
namespace {

void WriteRowsPlainly(const std::uint32_t* from, int width, int scale, std::uint8_t* out, std::size_t pitch) {
    auto* first = reinterpret_cast<std::uint32_t*>(out);
    std::uint32_t* to = first;
    for (int x = 0; x < width; ++x)
        for (int k = 0; k < scale; ++k)
            *to++ = from[x];
    // The first row is built pixel by pixel and the others are copied from it. Three pixels at
    // scale 2 make 24 bytes per row; the padding up to `pitch` is left untouched.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(scale) * 4;
    for (int k = 1; k < scale; ++k)
        std::memcpy(out + static_cast<std::size_t>(k) * pitch, first, rowBytes);
}

#if defined(__SSE2__)
// Four picture pixels become eight screen pixels on each of the two rows.
void WriteDoubledRowsStreaming(const std::uint32_t* from, int width, std::uint8_t* out, std::size_t pitch) {
    auto* top = reinterpret_cast<__m128i*>(out);
    auto* bottom = reinterpret_cast<__m128i*>(out + pitch);
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        // Pixels a b c d become a a b b here and c c d d in the other half.
        const __m128i left = _mm_unpacklo_epi32(four, four);
        const __m128i right = _mm_unpackhi_epi32(four, four);
        _mm_stream_si128(top++, left);
        _mm_stream_si128(top++, right);
        _mm_stream_si128(bottom++, left);
        _mm_stream_si128(bottom++, right);
    }
    // Up to three pixels remain when the width is not a multiple of four; a width of 6 leaves two.
    auto* topTail = reinterpret_cast<std::uint32_t*>(top);
    auto* bottomTail = reinterpret_cast<std::uint32_t*>(bottom);
    for (; x < width; ++x) {
        topTail[0] = topTail[1] = bottomTail[0] = bottomTail[1] = from[x];
        topTail += 2;
        bottomTail += 2;
    }
}
#endif

} // namespace

void WriteEnlargedRows(const std::uint32_t* from, int width, int scale, std::uint8_t* out,
                       std::size_t pitch) {
#if defined(__SSE2__)
    // Streaming stores fault on unaligned addresses. The pitch counts too, as the second row
    // starts at out + pitch.
    const bool aligned = (reinterpret_cast<std::uintptr_t>(out) % 16) == 0 && pitch % 16 == 0;
    if (scale == 2 && aligned) {
        WriteDoubledRowsStreaming(from, width, out, pitch);
        return;
    }
#endif
    WriteRowsPlainly(from, width, scale, out, pitch);
}

void FinishEnlargedRows() {
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

} // namespace eng
