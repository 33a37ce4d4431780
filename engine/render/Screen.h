#pragma once
// The size of what is drawn on, in pixels: the window's drawable area, or the headless picture. Without a
// render system it reads as the default window size, so layout code still has sensible numbers.

namespace eng {

class Screen {
public:
    static constexpr int DEFAULT_WIDTH = 1280;
    static constexpr int DEFAULT_HEIGHT = 720;

    static int Width();
    static int Height();
};

} // namespace eng
