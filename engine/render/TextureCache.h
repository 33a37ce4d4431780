#pragma once
// The renderer's textures for sprite sheets, made on a sheet's first draw. A headless run that takes no
// screenshot therefore never turns a picture into a texture. An entry is dropped once its sheet is gone.

#include "engine/render/Sprite.h"

#include <SDL.h>

#include <map>
#include <memory>

namespace eng {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* target);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null when the sheet has no picture or the renderer refuses it (logged once per sheet).
    SDL_Texture* Get(const std::shared_ptr<const SpriteSheet>& sheet);
    // The sheet drawn twice as large, pixel for pixel, for a renderer that draws in software: copying it
    // at its own size is several times cheaper than stretching the sheet while blending. Null on a GPU
    // renderer, which stretches for nothing, and when the copy cannot be made.
    SDL_Texture* GetDoubled(const std::shared_ptr<const SpriteSheet>& sheet);
    void Clear();

private:
    struct Entry {
        std::weak_ptr<const SpriteSheet> sheet;
        SDL_Texture* texture = nullptr;
        SDL_Texture* doubled = nullptr;
        bool doubledTried = false;
    };

    Entry* Find(const std::shared_ptr<const SpriteSheet>& sheet);

    SDL_Renderer* renderer;
    bool software = false;
    std::map<const SpriteSheet*, Entry> entries;
};

} // namespace eng
