/*
 * Turns screen rectangles and colours in floats into SDL draw calls in whole pixels and bytes.
 * Sprites are drawn from sheet textures held in a shared cache, and a sheet without a texture
 * falls back to a plain filled rectangle.
 */
#include "engine/ui/UiDrawContext.h"

#include <cmath>

namespace eng {

namespace {
// Clamping first keeps the cast within a byte: 1.7 becomes 255, and 0.5 gives 127.5, which rounds
// to 128.
Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f));
}
} // namespace

SDL_Color UiDrawContext::ToSdl(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

SDL_Rect UiDrawContext::Snap(const Rect& screen) {
    // For x 10.4 and width 10.3 the edges round to 10 and 21, so the width is 11 although 10.3
    // alone would round to 10. A neighbour starting at 20.7 also starts at 21, leaving no gap.
    int left = static_cast<int>(std::lround(screen.x));
    int top = static_cast<int>(std::lround(screen.y));
    int right = static_cast<int>(std::lround(screen.x + screen.w));
    int bottom = static_cast<int>(std::lround(screen.y + screen.h));
    return {left, top, right - left, bottom - top};
}

void UiDrawContext::FillRect(const Rect& screen, Color color) {
    SDL_Rect dst = Snap(screen);
    if (dst.w <= 0 || dst.h <= 0 || color.a <= 0) return;
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer, &dst);
}

void UiDrawContext::DrawSpritePart(const SpriteRef& sprite, const SDL_Rect& source, const Rect& screen,
                                   Color color) {
    SDL_Rect dst = Snap(screen);
    if (!sprite || dst.w <= 0 || dst.h <= 0 || source.w <= 0 || source.h <= 0) return;
    SDL_Texture* texture = textures.Get(sprite.sheet);
    if (!texture) {
        FillRect(screen, {1, 0, 1, 1});
        return;
    }
    SDL_Rect from = source;
    // A prepared part already has the target's size, so it is copied whole. Without one,
    // SDL_RenderCopy does the stretching from the sheet.
    if (SDL_Texture* part = stretched ? stretched->Get(sprite.sheet, source, dst.w, dst.h) : nullptr) {
        texture = part;
        from = {0, 0, dst.w, dst.h};
    }
    SDL_Color c = ToSdl(sprite.sprite->placeholder ? Color::White() : color);
    // Modulation stays on a texture after the copy, and the texture is shared, so both values are
    // set before each draw.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopy(renderer, texture, &from, &dst);
}

} // namespace eng
