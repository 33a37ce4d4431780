#pragma once
// What graphics draw with: the renderer, the canvas's scale, the textures of sprite sheets and the fonts,
// shared by every canvas for the whole run.

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/StretchedParts.h"
#include "engine/render/TextureCache.h"
#include "engine/text/FontCache.h"

#include <SDL.h>

#include <memory>

namespace eng {

class UiDrawContext {
public:
    UiDrawContext(SDL_Renderer* target, TextureCache& sheetTextures, FontCache& fontCache, float canvasScale,
                  StretchedParts* stretchedParts = nullptr)
        : renderer(target), textures(sheetTextures), fonts(fontCache), scale(canvasScale),
          stretched(stretchedParts) {}

    SDL_Renderer* Renderer() const { return renderer; }
    FontCache& Fonts() const { return fonts; }
    float Scale() const { return scale; }

    void FillRect(const Rect& screen, Color color);
    // Part of a sprite (`source` in the sheet's picture) stretched over a screen rectangle. A placeholder
    // sprite ignores the colour so that missing art stays plainly magenta.
    void DrawSpritePart(const SpriteRef& sprite, const SDL_Rect& source, const Rect& screen, Color color);

    static SDL_Color ToSdl(Color color);
    // Each edge rounded on its own, so neighbouring slices share their edges.
    static SDL_Rect Snap(const Rect& screen);

private:
    SDL_Renderer* renderer;
    TextureCache& textures;
    FontCache& fonts;
    float scale;
    StretchedParts* stretched;
};

} // namespace eng
