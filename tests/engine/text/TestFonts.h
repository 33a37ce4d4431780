#pragma once
// The fonts the build copies into the test assets, and small ways to look at the pictures drawn with them.

#include "engine/text/TextSurface.h"

#include <string>

namespace eng::test {

inline std::string RegularFontPath() {
    return std::string(HOGFRONT_TEST_ASSETS) + "/Fonts/DejaVuSans.ttf";
}
inline std::string BoldFontPath() {
    return std::string(HOGFRONT_TEST_ASSETS) + "/Fonts/DejaVuSans-Bold.ttf";
}

// Pixels whose alpha is above `minAlpha` and whose colour passes `accept`.
template <typename Accept> int CountPixels(SDL_Surface* surface, float minAlpha, Accept accept) {
    int count = 0;
    if (!surface) return 0;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x) {
            const Color c = TextSurface::PixelAt(surface, x, y);
            if (c.a > minAlpha && accept(c)) ++count;
        }
    return count;
}

inline int CountOpaque(SDL_Surface* surface) {
    return CountPixels(surface, 0.5f, [](Color) { return true; });
}

} // namespace eng::test
