#pragma once
// Where the world's picture lands on the screen. The world is always drawn into a 640x360 picture, so the
// camera's 1/32-unit grid falls on whole picture pixels; that picture is then enlarged into a viewport and
// centred, leaving bars on the sides that do not fill:
//   - by the largest whole number that fits, nearest-neighbour, when that fills at least 85% of the
//     viewport's width or height (every art pixel the same size);
//   - otherwise it is fitted to the viewport: enlarged by whole numbers past the fitted size, then shrunk
//     once, smoothly, to it. That is the sharpest picture whose pixels all stay the same size (1024x768
//     would otherwise show a 640x360 box in a mostly black window).
// "Pixel perfect" always takes whole numbers (while the picture fits at all); "fill" always fits.

#include <SDL.h>

namespace eng {

constexpr int PICTURE_WIDTH = 640;
constexpr int PICTURE_HEIGHT = 360;
// The orthographic half-height at which one art pixel (16 per unit) becomes exactly two picture pixels.
constexpr float STANDARD_ORTHOGRAPHIC_SIZE = 5.625f;
constexpr float PICTURE_ASPECT = static_cast<float>(PICTURE_WIDTH) / PICTURE_HEIGHT;

enum class PictureScaling { Auto, PixelPerfect, Fill };

struct PictureLayout {
    // The share of the viewport's width or height whole-number enlarging must fill to be kept (Auto).
    static constexpr int WHOLE_NUMBER_FILL_PERCENT = 85;

    SDL_Rect rect{0, 0, PICTURE_WIDTH, PICTURE_HEIGHT}; // in screen pixels, origin top-left
    int scale = 1;   // the whole number it is enlarged by; 0 when it is fitted instead
    int upscale = 0; // fitted: the whole number it is enlarged by before the one smooth shrink to rect

    // A viewport smaller than the picture still shows all of it: it is shrunk to fit, keeping its shape.
    static PictureLayout Fit(const SDL_Rect& viewport, PictureScaling scaling = PictureScaling::Auto);
};

} // namespace eng
