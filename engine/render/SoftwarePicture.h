#pragma once
// The world's picture under a renderer that draws in software: a surface of the game's own with a software
// renderer of its own drawing into it. The enlargement then reads the pixels where they were drawn, instead
// of reading a render target back into a copy first, and the other ways of putting the picture on the
// screen get it as a texture of the screen's renderer, uploaded once a frame.

#include "engine/render/TextureCache.h"
#include "engine/text/TextSurface.h"

#include <SDL.h>

#include <memory>

namespace eng {

class SoftwarePicture {
public:
    // Null unless `screen` draws in software; the picture has the screen's pixel format when that is a 32-bit
    // one, so its rows can be copied onto the screen as they are.
    static std::unique_ptr<SoftwarePicture> Make(SDL_Renderer* screen, const SDL_Surface* screenSurface,
                                                 int width, int height);
    ~SoftwarePicture();
    SoftwarePicture(const SoftwarePicture&) = delete;
    SoftwarePicture& operator=(const SoftwarePicture&) = delete;

    SDL_Renderer* Renderer() const { return renderer; }
    TextureCache& Textures() const { return *textures; }
    // The drawn pixels: read them after Finish().
    const SDL_Surface& Pixels() const { return *surface; }
    // Carries out the drawing queued so far.
    void Finish();
    // The picture as a texture of the screen's renderer; null when it cannot be made.
    SDL_Texture* Upload();

private:
    SoftwarePicture() = default;

    SDL_Renderer* screen = nullptr;
    SurfacePtr surface;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextureCache> textures;
    SDL_Texture* uploaded = nullptr;
};

} // namespace eng
