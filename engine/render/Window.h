#pragma once
// The surface the game is drawn on: a resizable window with its renderer (accelerated where the machine has
// it, vsync on), or, headless, a picture in memory with the software renderer, which needs no display. A
// window that cannot be opened logs an error and leaves the headless picture in its place, so the run goes
// on and screenshots still work.

#include "engine/render/RenderSettings.h"
#include "engine/text/TextSurface.h"

#include <SDL.h>

namespace eng {

class Window {
public:
    explicit Window(const RenderSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool HasWindow() const { return window != nullptr; }
    bool Ok() const { return renderer != nullptr; }
    SDL_Window* Handle() const { return window; }
    SDL_Renderer* Renderer() const { return renderer; }

    // Drawable size in pixels.
    int Width() const;
    int Height() const;

    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen() { SetFullscreen(!IsFullscreen()); }

    void Present();
    // What has been drawn so far this frame, as a 32-bit ARGB picture; null (and an error) on failure.
    SurfacePtr ReadPixels() const;

private:
    bool OpenWindow(const RenderSettings& settings);
    void OpenHeadless(int width, int height);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SurfacePtr headlessPicture;
    bool videoStarted = false;
};

} // namespace eng
