#pragma once
// Where the world's picture lands on the screen. The world is always drawn into a 640x360 picture, so the
// camera's 1/32-unit grid falls on whole picture pixels; that picture is then enlarged into a viewport by the
// largest whole number that fits, nearest-neighbour, and centred, leaving bars on the sides that do not fill.

#include <SDL.h>

namespace eng {

constexpr int PICTURE_WIDTH = 640;
constexpr int PICTURE_HEIGHT = 360;
// The orthographic half-height at which one art pixel (16 per unit) becomes exactly two picture pixels.
constexpr float STANDARD_ORTHOGRAPHIC_SIZE = 5.625f;
constexpr float PICTURE_ASPECT = static_cast<float>(PICTURE_WIDTH) / PICTURE_HEIGHT;

struct PictureLayout {
    SDL_Rect rect{0, 0, PICTURE_WIDTH, PICTURE_HEIGHT}; // in screen pixels, origin top-left
    int scale = 1; // 0 when the viewport is smaller than the picture and it had to be shrunk

    // A viewport smaller than the picture still shows all of it: it is shrunk to fit, keeping its shape.
    static PictureLayout Fit(const SDL_Rect& viewport);
};

} // namespace eng
