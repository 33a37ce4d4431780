#pragma once
// The pictures texts are drawn into: 32-bit ARGB surfaces with straight (not premultiplied) alpha, starting
// fully transparent. Glyphs are blended in with the "over" rule on that alpha, so anti-aliased edges keep
// their colour and a picture drawn over art later looks the same as text drawn on the art directly.

#include "engine/core/Math.h"

#include <SDL2/SDL_surface.h>

#include <memory>

namespace eng {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class TextSurface {
public:
    static constexpr int MAX_SIDE = 8192;

    // A transparent ARGB8888 surface with blending on; null (and an error logged) when a side is not in
    // 1..MAX_SIDE or SDL cannot make it.
    static SurfacePtr Create(int width, int height);

    // Blends `color` into `target` at (x, y) through the alpha channel of `coverage` (any 32-bit surface
    // whose alpha says how much of each pixel a glyph covers). Parts outside the target are clipped.
    static void BlendCoverage(SDL_Surface* target, SDL_Surface* coverage, int x, int y, Color color);
    static void BlendRect(SDL_Surface* target, SDL_Rect rect, Color color);
    // A rectangle's border `thickness` pixels wide, drawn inside the rectangle.
    static void BlendFrame(SDL_Surface* target, SDL_Rect rect, int thickness, Color color);

    // The pixel at (x, y) as straight-alpha colour; transparent outside the surface.
    static Color PixelAt(SDL_Surface* surface, int x, int y);
};

} // namespace eng
