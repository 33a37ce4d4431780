#include "engine/render/RenderContext.h"

#include "engine/render/SpriteSheet.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f));
}
int Snap(float v) {
    return static_cast<int>(std::floor(v + 0.5f));
}

// Below this a rotation cannot move a corner of a screen-sized sprite by a tenth of a pixel.
constexpr float AXIS_ALIGNED_DEGREES = 0.005f;

struct Decomposed {
    float scaleX = 0; // negative: mirrored
    float scaleY = 0;
    float degrees = 0;
};

// Rotation times scale, with any mirroring put on x, which is how objects are mirrored.
Decomposed Decompose(const Affine2& m) {
    Decomposed r;
    float len = std::sqrt(m.a * m.a + m.b * m.b);
    if (len <= 1e-9f) return r;
    float det = m.Determinant();
    if (det < 0) {
        r.scaleX = -len;
        r.degrees = std::atan2(-m.b, -m.a) * RAD2DEG;
    } else {
        r.scaleX = len;
        r.degrees = std::atan2(m.b, m.a) * RAD2DEG;
    }
    r.scaleY = det / r.scaleX;
    return r;
}

// One axis of ClipStretched: the source span whose picture falls inside [0, limit), and that part of the
// picture. False when none of it does.
bool ClipSpan(int& from, int& fromLength, int& to, int& toLength, int limit) {
    const int first = std::max(to, 0), last = std::min(to + toLength, limit);
    if (first >= last) return false;
    if (first == to && last == to + toLength) return true;
    const double perPixel = static_cast<double>(fromLength) / toLength;
    const int start = from + static_cast<int>(std::floor((first - to) * perPixel));
    const int end = from + static_cast<int>(std::ceil((last - to) * perPixel));
    from = start;
    fromLength = std::max(end - start, 1);
    to = first;
    toLength = last - first;
    return true;
}

bool NearlyAxisAligned(float degrees) {
    float rem = std::fmod(std::fabs(degrees), 360.0f);
    return rem < AXIS_ALIGNED_DEGREES || rem > 360.0f - AXIS_ALIGNED_DEGREES;
}

} // namespace

bool RenderContext::ClipStretched(SDL_Rect& src, SDL_Rect& dst) {
    if (src.w == dst.w && src.h == dst.h) return true; // SDL clips a plain copy exactly
    return ClipSpan(src.x, src.w, dst.x, dst.w, PICTURE_WIDTH) &&
           ClipSpan(src.y, src.h, dst.y, dst.h, PICTURE_HEIGHT);
}

SDL_Rect RenderContext::SnapToPicture(const Rect& world) const {
    Vec2 topLeft = view.WorldToPicture({world.x, world.y + world.h});
    Vec2 bottomRight = view.WorldToPicture({world.x + world.w, world.y});
    int x0 = Snap(topLeft.x), y0 = Snap(topLeft.y);
    return {x0, y0, Snap(bottomRight.x) - x0, Snap(bottomRight.y) - y0};
}

Rect RenderContext::BoundsOf(const Sprite& sprite, const Affine2& placement) {
    Rect local = sprite.LocalBounds();
    Vec2 corners[4] = {placement.Apply({local.x, local.y}), placement.Apply({local.x + local.w, local.y}),
                       placement.Apply({local.x, local.y + local.h}),
                       placement.Apply({local.x + local.w, local.y + local.h})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

SDL_Texture* RenderContext::Prepare(const SpriteRef& sprite, Color color) {
    SDL_Texture* texture = textures.Get(sprite.sheet);
    if (!texture) return nullptr;
    Modulate(texture, sprite.sprite->placeholder ? Color::White() : color);
    return texture;
}

void RenderContext::Modulate(SDL_Texture* texture, Color color) {
    SDL_SetTextureColorMod(texture, ToByte(color.r), ToByte(color.g), ToByte(color.b));
    SDL_SetTextureAlphaMod(texture, ToByte(color.a));
}

void RenderContext::Copy(const SpriteRef& sprite, Color color, const SDL_Rect& dst, SpriteFlip flip) {
    if (dst.w <= 0 || dst.h <= 0) return;
    const AtlasRect& r = sprite.sprite->rect;
    SDL_Rect src{r.x, r.y, r.w, r.h};
    SDL_Texture* texture = nullptr;
    const bool twiceOrMore =
        flip.diagonal ? dst.h >= 2 * r.w && dst.w >= 2 * r.h : dst.w >= 2 * r.w && dst.h >= 2 * r.h;
    if (twiceOrMore && !sprite.sprite->placeholder) texture = textures.GetDoubled(sprite.sheet);
    if (texture) {
        src = {r.x * 2, r.y * 2, r.w * 2, r.h * 2};
        Modulate(texture, color);
    } else {
        texture = Prepare(sprite, color);
    }
    if (!texture) return;
    ++drawCalls;
    SDL_Rect to = dst;
    if (!flip.x && !flip.y && !flip.diagonal && !ClipStretched(src, to)) return;
    // Blending a pixel costs several times what copying it does, and an opaque frame looks the same either
    // way.
    const bool plainCopy = sprite.sprite->opaque && color.a >= 1.0f;
    if (plainCopy) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    CopyTurned(texture, src, to, flip);
    if (plainCopy) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

void RenderContext::CopyTurned(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst,
                               SpriteFlip flip) {
    if (flip.diagonal) {
        // The swap of axes is a quarter turn clockwise of the picture flipped the other way round; the
        // texture is turned about the centre of the cell, so it is laid out with its sides exchanged.
        SDL_Rect turned{dst.x + (dst.w - dst.h) / 2, dst.y + (dst.h - dst.w) / 2, dst.h, dst.w};
        int f = (flip.y ? SDL_FLIP_HORIZONTAL : 0) | (flip.x ? 0 : SDL_FLIP_VERTICAL);
        SDL_RenderCopyEx(renderer, texture, &src, &turned, 90.0, nullptr, static_cast<SDL_RendererFlip>(f));
        return;
    }
    if (!flip.x && !flip.y) {
        SDL_RenderCopy(renderer, texture, &src, &dst);
        return;
    }
    int f = (flip.x ? SDL_FLIP_HORIZONTAL : 0) | (flip.y ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyEx(renderer, texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(f));
}

void RenderContext::DrawSpriteInRect(const SpriteRef& sprite, const Rect& world, Color color,
                                     SpriteFlip flip) {
    if (!sprite) return;
    Copy(sprite, color, SnapToPicture(world), flip);
}

void RenderContext::DrawSprite(const SpriteRef& sprite, const Affine2& placement, Color color,
                               SpriteFlip flip) {
    if (!sprite) return;
    const Sprite& s = *sprite.sprite;
    Decomposed d = Decompose(placement);
    if (d.scaleX == 0 || d.scaleY == 0) return;
    if (d.scaleX < 0) flip.x = !flip.x;
    float sx = std::fabs(d.scaleX);
    Rect local = s.LocalBounds();
    // Flipping mirrors the sprite about its pivot, so the pivot stays where the transform puts it.
    float left = flip.x ? -(local.x + local.w) : local.x;
    float bottom = flip.y ? -(local.y + local.h) : local.y;
    Vec2 pivot{placement.tx, placement.ty};

    if (NearlyAxisAligned(d.degrees)) {
        Rect world{pivot.x + left * sx, pivot.y + bottom * d.scaleY, local.w * sx, local.h * d.scaleY};
        Copy(sprite, color, SnapToPicture(world), flip);
        return;
    }
    SDL_Texture* texture = Prepare(sprite, color);
    if (!texture) return;
    float ppu = view.pixelsPerUnit;
    Vec2 p = view.WorldToPicture(pivot);
    float w = local.w * sx * ppu, h = local.h * d.scaleY * ppu;
    // The pivot inside the drawn rectangle, measured from its top-left corner.
    SDL_FPoint centre{-left * sx * ppu, h + bottom * d.scaleY * ppu};
    SDL_FRect dst{p.x - centre.x, p.y - centre.y, w, h};
    const AtlasRect& r = s.rect;
    SDL_Rect src{r.x, r.y, r.w, r.h};
    int f = (flip.x ? SDL_FLIP_HORIZONTAL : 0) | (flip.y ? SDL_FLIP_VERTICAL : 0);
    ++drawCalls;
    // World angles turn anticlockwise with y up; the picture's y points down, so they turn the other way.
    SDL_RenderCopyExF(renderer, texture, &src, &dst, -d.degrees, &centre, static_cast<SDL_RendererFlip>(f));
}

void RenderContext::FillRect(const Rect& world, Color color) {
    SDL_Rect dst = SnapToPicture(world);
    if (dst.w <= 0 || dst.h <= 0) return;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    SDL_RenderFillRect(renderer, &dst);
    ++drawCalls;
}

} // namespace eng
