#pragma once
// The size of what is drawn on, in pixels: the window's drawable area, or the headless picture, of the render
// system of a component's world (`eng::Screen::Width(services())`). Without a render system it reads as the
// default window size, so layout code still has sensible numbers.

namespace eng {

class Services;

class Screen {
public:
    static constexpr int DEFAULT_WIDTH = 1280;
    static constexpr int DEFAULT_HEIGHT = 720;

    static int Width(const Services& services);
    static int Height(const Services& services);
};

} // namespace eng
