/*
 * Opens the surface the engine draws on, chooses its renderer and reads the drawn picture back.
 * Construction tries a real window first and turns to a picture in memory when the settings ask
 * for it, or when video, the window or its renderer cannot be had. The outcome lives in the
 * renderer pointer and the software flag. Size, present and pixel calls test these first, so
 * without a renderer they return zero or null, or do nothing.
 */
#include "engine/render/Window.h"

#include "engine/core/Log.h"

#include <SDL_image.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace eng {
namespace {

// The OpenGL driver's own name for itself, when the renderer draws through OpenGL; its context is current
// right after the renderer is made.
std::string GlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // The test is for a prefix, so "opengl" and "opengles2" both pass. Any other renderer has no
    // OpenGL context to ask and gives an empty name.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::string_view(info.name).rfind("opengl", 0) != 0)
        return {};
    using GetString = const GLubyte* (*)(GLenum);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    // Both the lookup and glGetString itself can give null, and a std::string must not be built
    // from that.
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

// On Linux a graphics card's driver is reached through a device node; with none, OpenGL could only draw in
// software, and not even loading it saves its memory.
bool NoGraphicsDevice() {
#ifdef __linux__
    // With an error code exists() does not throw; a path that cannot be checked counts as absent.
    std::error_code ec;
    return !std::filesystem::exists("/dev/dri", ec) && !std::filesystem::exists("/dev/nvidiactl", ec);
#else
    return false;
#endif
}

} // namespace

bool DrawsInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // A null renderer or a failed query gives false.
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool IsSoftwareGlRenderer(std::string_view glRendererName) {
    std::string name(glRendererName);
    // Lower case lets "Software Rasterizer" match the list below. The unsigned char parameter
    // matters because tolower is undefined for negative values. An empty name matches nothing.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (name.find(soft) != std::string::npos) return true;
    return false;
}

Window::Window(const RenderSettings& settings) {
    int w = std::max(settings.width, 1);
    int h = std::max(settings.height, 1);
    // Headless settings skip OpenWindow altogether, so the video subsystem is not started and no
    // display is needed.
    if (!settings.headless && OpenWindow(settings)) {
        software = RendererName() == "software";
        return;
    }
    OpenHeadless(w, h);
    software = renderer != nullptr;
}

// The renderer goes first because it draws into the window or the picture. Video is stopped last,
// and only if this object started it, since SDL counts the starts of a subsystem.
Window::~Window() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    headlessPicture.reset();
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::OpenWindow(const RenderSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Window: cannot start video: ") + SDL_GetError() +
                   "; drawing off screen instead");
        return false;
    }
    // Set as soon as video runs, so the destructor stops it even when a later step here fails and
    // the headless picture takes over.
    videoStarted = true;
    // No high-density drawable: window points and pixels stay the same, as the input reports them.
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              std::max(settings.width, 1), std::max(settings.height, 1), flags);
    if (!window) {
        Log::Error(std::string("Window: cannot open a window: ") + SDL_GetError() +
                   "; drawing off screen instead");
        return false;
    }
    if (!settings.iconFile.empty()) {
        if (SDL_Surface* icon = IMG_Load(settings.iconFile.c_str())) {
            // SDL keeps its own copy of the icon, so the surface can be freed at once.
            SDL_SetWindowIcon(window, icon);
            SDL_FreeSurface(icon);
        } else {
            Log::Warning("Window: cannot read the icon " + settings.iconFile + ": " + IMG_GetError());
        }
    }
    renderer = CreateRenderer(settings);
    if (!renderer) {
        Log::Error(std::string("Window: no renderer for the window: ") + SDL_GetError() +
                   "; drawing off screen instead");
        SDL_DestroyWindow(window);
        // With the pointer cleared, HasWindow is false and SoftwareSurface hands out the headless
        // picture.
        window = nullptr;
        return false;
    }
    return true;
}

SDL_Renderer* Window::CreateRenderer(const RenderSettings& settings) {
    // Only the automatic choice looks for a device; other choices are tried as asked.
    const bool noDevice = settings.renderer == RendererChoice::Auto && NoGraphicsDevice();
    if (noDevice) Log::Info("Window: no graphics device, so the software renderer draws");
    if (settings.renderer != RendererChoice::Software && !noDevice) {
        const Uint32 vsync = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
        SDL_Renderer* gpu =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
        const std::string glName = gpu ? GlRendererName(gpu) : std::string();
        // The driver's name can be asked only once a renderer and its context exist, so one is
        // made first and judged afterwards.
        if (gpu && settings.renderer == RendererChoice::Auto && IsSoftwareGlRenderer(glName)) {
            Log::Info("Window: the graphics driver draws in software (" + glName +
                      "), so the software renderer draws instead");
            // A window can hold one renderer at a time, so this one must go before the software
            // renderer is made below.
            SDL_DestroyRenderer(gpu);
            gpu = nullptr;
        } else if (gpu) {
            return gpu;
        }
    }
    // Machines without a usable graphics driver still have the software renderer. Its picture goes to the
    // window through the system's own drawing, not through another OpenGL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

std::string Window::RendererName() const {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return {};
    return info.name;
}

void Window::OpenHeadless(int width, int height) {
    headlessPicture.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!headlessPicture) {
        Log::Error(std::string("Window: cannot make a picture to draw on: ") + SDL_GetError());
        return;
    }
    // The renderer draws straight into the picture's memory, so the picture must outlive it.
    renderer = SDL_CreateSoftwareRenderer(headlessPicture.get());
    if (!renderer) Log::Error(std::string("Window: no software renderer: ") + SDL_GetError());
}

int Window::Width() const {
    int w = 0, h = 0;
    if (renderer) SDL_GetRendererOutputSize(renderer, &w, &h);
    return w;
}

int Window::Height() const {
    int w = 0, h = 0;
    if (renderer) SDL_GetRendererOutputSize(renderer, &w, &h);
    return h;
}

bool Window::IsFullscreen() const {
    // The desktop fullscreen flag is made of several bits, one shared with plain fullscreen, so
    // the whole mask is compared and not just tested for non-zero.
    return window &&
           (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void Window::SetFullscreen(bool fullscreen) {
    if (!window) return;
    if (SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning(std::string("Window: cannot change fullscreen: ") + SDL_GetError());
}

void Window::Present() {
    if (renderer) SDL_RenderPresent(renderer);
}

SDL_Surface* Window::SoftwareSurface() const {
    // SDL does not allow a window's surface to be mixed with an accelerated renderer on that
    // window, so the flag is tested before the surface is asked for.
    if (!software || !renderer) return nullptr;
    if (!window) return headlessPicture.get();
    return SDL_GetWindowSurface(window);
}

// Call this before Present, as the drawn picture is not guaranteed to survive it. The caller owns
// the returned picture.
SurfacePtr Window::ReadPixels() const {
    int w = Width(), h = Height();
    if (!renderer || w <= 0 || h <= 0) return nullptr;
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!picture) {
        Log::Error(std::string("Window: cannot make a screenshot picture: ") + SDL_GetError());
        return nullptr;
    }
    // Rows may be padded, so the picture's pitch is passed and not width times four.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, picture->pixels, picture->pitch) !=
        0) {
        Log::Error(std::string("Window: cannot read the drawn picture: ") + SDL_GetError());
        return nullptr;
    }
    return picture;
}

} // namespace eng
