/*
 * Places the fixed-size picture in a viewport using whole numbers only: an exact multiple of its
 * size is tried first, then a fitted size, and the chosen one is centred at the end.
 */
#include "engine/render/PictureLayout.h"

#include <algorithm>

namespace eng {

PictureLayout PictureLayout::Fit(const SDL_Rect& viewport, PictureScaling scaling) {
    PictureLayout layout;
    int w = std::max(viewport.w, 1);
    int h = std::max(viewport.h, 1);
    const int whole = std::min(w / PICTURE_WIDTH, h / PICTURE_HEIGHT);
    // Multiplied out so that no division rounds the share. At 1024x768 whole is 1, and 64000
    // against 87040 and 36000 against 65280 both fall short, so Auto fits: 1024x576 with an
    // upscale of 2.
    const bool fillsEnough = PICTURE_WIDTH * whole * 100 >= WHOLE_NUMBER_FILL_PERCENT * w ||
                             PICTURE_HEIGHT * whole * 100 >= WHOLE_NUMBER_FILL_PERCENT * h;
    const bool keepWhole = whole >= 1 && (scaling == PictureScaling::PixelPerfect ||
                                          (scaling == PictureScaling::Auto && fillsEnough));
    if (keepWhole) {
        layout.scale = whole;
        layout.rect.w = PICTURE_WIDTH * whole;
        layout.rect.h = PICTURE_HEIGHT * whole;
    } else {
        layout.scale = 0;
        // The largest whole-pixel size with the picture's shape.
        if (w * PICTURE_HEIGHT <= h * PICTURE_WIDTH) {
            layout.rect.w = w;
            layout.rect.h = std::max(1, w * PICTURE_HEIGHT / PICTURE_WIDTH);
        } else {
            layout.rect.h = h;
            layout.rect.w = std::max(1, h * PICTURE_WIDTH / PICTURE_HEIGHT);
        }
        // Enlarged past the fitted size by whole numbers, then shrunk once (1: shrunk straight).
        layout.upscale = std::max(1, (layout.rect.w + PICTURE_WIDTH - 1) / PICTURE_WIDTH);
    }
    // Half the spare space goes on each side, so 1024x576 in a 768-high viewport starts 96 down.
    layout.rect.x = viewport.x + (w - layout.rect.w) / 2;
    layout.rect.y = viewport.y + (h - layout.rect.h) / 2;
    return layout;
}

} // namespace eng
