#pragma once
// How the game's picture is shown: the window's size and behaviour, or a headless picture of that size.

#include "engine/render/PictureLayout.h"

#include <string>

namespace eng {

// Which of SDL's renderers draws a window. A software OpenGL driver (Mesa's llvmpipe, common in virtual
// machines and on machines without a graphics driver) costs several times what SDL's own software renderer
// does for our small picture, so Auto takes the software renderer there.
enum class RendererChoice { Auto, Gpu, Software };

struct RenderSettings {
    int width = 1280;
    int height = 720;
    bool headless = false; // no window: draws into memory, and only when a screenshot is due
    bool vsync = true;
    bool fullscreen = false; // start in fullscreen (F11 and Alt+Enter toggle it)
    std::string title = "Hogfront";
    PictureScaling scaling = PictureScaling::Auto; // how the world's picture is enlarged (PictureLayout)
    RendererChoice renderer = RendererChoice::Auto;
    std::string iconFile; // a PNG for the window's icon; none when empty or unreadable
    // Headless only: draw every frame even with no screenshot due (benchmarks measure the drawing).
    bool drawEveryFrame = false;
};

} // namespace eng
