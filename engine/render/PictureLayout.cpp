/*
 * Picks the picture's size first, by whole-number scale or by shrinking, and then centres it in
 * the viewport.
 */
#include "engine/render/PictureLayout.h"

#include <algorithm>

namespace eng {

PictureLayout PictureLayout::Fit(const SDL_Rect& viewport) {
    PictureLayout layout;
    // An empty viewport counts as one pixel, so neither side of the result is ever 0.
    int w = std::max(viewport.w, 1);
    int h = std::max(viewport.h, 1);
    // Integer division rounds down: 1366x768 gives scale 2, a 1280x720 picture and offsets of 43
    // and 24.
    layout.scale = std::min(w / PICTURE_WIDTH, h / PICTURE_HEIGHT);
    if (layout.scale >= 1) {
        layout.rect.w = PICTURE_WIDTH * layout.scale;
        layout.rect.h = PICTURE_HEIGHT * layout.scale;
    } else {
        layout.scale = 0;
        // Too small for whole numbers: the nearest whole-pixel size with the picture's shape.
        if (w * PICTURE_HEIGHT <= h * PICTURE_WIDTH) {
            // Width is the tighter side here: 320x200 gives 320x180.
            layout.rect.w = w;
            layout.rect.h = std::max(1, w * PICTURE_HEIGHT / PICTURE_WIDTH);
        } else {
            layout.rect.h = h;
            layout.rect.w = std::max(1, h * PICTURE_WIDTH / PICTURE_HEIGHT);
        }
    }
    layout.rect.x = viewport.x + (w - layout.rect.w) / 2;
    layout.rect.y = viewport.y + (h - layout.rect.h) / 2;
    return layout;
}

} // namespace eng
