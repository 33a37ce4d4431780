/*
 * Draws into a surface through a software renderer of its own and hands the result to the screen's
 * renderer as a streaming texture. Drawing may sit queued in that renderer, so Finish() has to run
 * before Upload() or a reader of the pixels sees the whole frame.
 */
#include "engine/render/SoftwarePicture.h"

#include "engine/core/Log.h"
#include "engine/render/Window.h"

namespace eng {

std::unique_ptr<SoftwarePicture> SoftwarePicture::Make(SDL_Renderer* screen, const SDL_Surface* screenSurface,
                                                       int width, int height) {
    if (!DrawsInSoftware(screen)) return nullptr;
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    if (screenSurface && screenSurface->format && screenSurface->format->BytesPerPixel == 4 &&
        !SDL_ISPIXELFORMAT_INDEXED(screenSurface->format->format))
        format = screenSurface->format->format;
    std::unique_ptr<SoftwarePicture> picture(new SoftwarePicture());
    picture->screen = screen;
    picture->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
    if (picture->surface) picture->renderer = SDL_CreateSoftwareRenderer(picture->surface.get());
    // A failed surface leaves the renderer null as well, so one test covers both; the destructor
    // frees whatever was made.
    if (!picture->renderer) {
        Log::Error(std::string("RenderSystem: cannot draw the world's picture in software: ") +
                   SDL_GetError());
        return nullptr;
    }
    picture->textures = std::make_unique<TextureCache>(picture->renderer);
    return picture;
}

SoftwarePicture::~SoftwarePicture() {
    textures.reset(); // its textures belong to the renderer
    // This texture belongs to the screen's renderer, so the picture must be destroyed before that
    // renderer is.
    if (uploaded) SDL_DestroyTexture(uploaded);
    // The surface is a member and is freed after this body, so it outlives the renderer drawing
    // into it.
    if (renderer) SDL_DestroyRenderer(renderer);
}

void SoftwarePicture::Finish() {
    SDL_RenderFlush(renderer);
}

SDL_Texture* SoftwarePicture::Upload() {
    if (!uploaded) {
        uploaded = SDL_CreateTexture(screen, surface->format->format, SDL_TEXTUREACCESS_STREAMING, surface->w,
                                     surface->h);
        if (!uploaded) return nullptr;
        SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeNearest);
    }
    SDL_UpdateTexture(uploaded, nullptr, surface->pixels, surface->pitch);
    return uploaded;
}

} // namespace eng
