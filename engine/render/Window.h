#pragma once
// The surface the game is drawn on: a resizable window with its renderer (accelerated where the machine has
// a graphics driver that draws in hardware, vsync on; SDL's software renderer otherwise, see RendererChoice),
// or, headless, a picture in memory with the software renderer, which needs no display. A
// window that cannot be opened logs an error and leaves the headless picture in its place, so the run goes
// on and screenshots still work.

#include "engine/render/RenderSettings.h"
#include "engine/text/TextSurface.h"

#include <SDL.h>

#include <string>
#include <string_view>

namespace eng {

// True for the names OpenGL gives its software rasterisers ("llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe",
// "Software Rasterizer", swrast).
bool IsSoftwareGlRenderer(std::string_view glRendererName);
// True when SDL's own software renderer is the one behind `renderer` (not a graphics card's, even one whose
// driver rasterises in software).
bool DrawsInSoftware(SDL_Renderer* renderer);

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
    // SDL's name of the renderer drawing ("opengl", "software"...), empty with none.
    std::string RendererName() const;

    // Drawable size in pixels.
    int Width() const;
    int Height() const;

    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen() { SetFullscreen(!IsFullscreen()); }

    void Present();
    // What has been drawn so far this frame, as a 32-bit ARGB picture; null (and an error) on failure.
    SurfacePtr ReadPixels() const;
    // The picture SDL's software renderer draws into (the window's own surface, or the headless picture),
    // for writing pixels into straight; null under any other renderer. Valid until the window's size
    // changes: ask again each frame, after the renderer has carried out what was queued.
    SDL_Surface* SoftwareSurface() const;

private:
    bool OpenWindow(const RenderSettings& settings);
    SDL_Renderer* CreateRenderer(const RenderSettings& settings);
    void OpenHeadless(int width, int height);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SurfacePtr headlessPicture;
    bool videoStarted = false;
    bool software = false; // SDL's software renderer draws
};

} // namespace eng
