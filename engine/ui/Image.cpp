/*
 * Draws one sprite, or a plain colour when no sprite is named, into the screen rectangle passed to
 * Draw. The rectangle is first fitted to the sprite's aspect, then the type picks the path: a fill
 * is cut by FilledRect, a sliced sprite goes to DrawSliced as nine pieces, and the rest is drawn
 * whole. Sprite and borders are looked up by the active name on each draw, so an override shows
 * from the next draw.
 */
#include "engine/ui/Image.h"

#include "engine/assets/Resources.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteBorders.h"
#include "engine/ui/UiDrawContext.h"

#include <algorithm>

namespace eng {

void Image::Describe(TypeBuilder<Image>& t) {
    Graphic::Describe(t);
    t.Field("sprite", &Image::sprite)
        .Field("imageType", &Image::type) // "type" names the component in data
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillAmount", &Image::fillAmount)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier)
        .Op("SetNativeSize", &Image::SetNativeSize);
}

SpriteRef Image::ActiveSprite() const {
    return SpriteSheet::Find(FindService<Resources>(), ActiveSpriteName());
}

void Image::SetNativeSize() {
    SpriteRef ref = ActiveSprite();
    RectTransform* rect = GetRectTransform();
    if (!ref || !rect) return;
    // Native size is the anchors' span plus sizeDelta; with anchors together that is sizeDelta alone.
    Vec2 span = rect->RectSize();
    // The part of the size that comes from the anchors: a width of 300 with a sizeDelta of 100
    // leaves 200. A sprite 64 wide then needs a sizeDelta of 64 - 200 = -136.
    Vec2 extra{span.x - rect->sizeDelta.x, span.y - rect->sizeDelta.y};
    rect->sizeDelta = {static_cast<float>(ref.sprite->rect.w) - extra.x,
                       static_cast<float>(ref.sprite->rect.h) - extra.y};
}

eng::Rect Image::AspectFitted(const SpriteRef& ref, const eng::Rect& screen) const {
    // These tests also keep zero heights and a zero aspect out of the divisions below.
    if (!preserveAspect || !ref || ref.sprite->rect.w <= 0 || ref.sprite->rect.h <= 0 || screen.h <= 0)
        return screen;
    float spriteAspect = static_cast<float>(ref.sprite->rect.w) / static_cast<float>(ref.sprite->rect.h);
    // The rectangle is wider than the sprite, so height decides and the spare width is split. A
    // 64x32 sprite in 300x100 becomes 200x100, moved right by 50.
    if (screen.w / screen.h > spriteAspect) {
        float w = screen.h * spriteAspect;
        return {screen.x + (screen.w - w) * 0.5f, screen.y, w, screen.h};
    }
    float h = screen.w / spriteAspect;
    return {screen.x, screen.y + (screen.h - h) * 0.5f, screen.w, h};
}

eng::Rect Image::FilledRect(const eng::Rect& screen) const {
    if (type != ImageType::Filled) return screen;
    float amount = Clamp01(fillAmount);
    eng::Rect r = screen;
    if (fillMethod == FillMethod::Horizontal) {
        r.w = screen.w * amount;
        // Filling from the right keeps the right edge still: x 100, width 200 and amount 0.25 give
        // width 50 at x 250.
        if (fillOrigin == 1) r.x = screen.x + screen.w - r.w;
    } else {
        r.h = screen.h * amount;
        // Screen y runs down, so a fill from the bottom has to move the top edge; origin 1 leaves
        // it in place.
        if (fillOrigin == 0) r.y = screen.y + screen.h - r.h;
    }
    return r;
}

void Image::Draw(UiDrawContext& context, const eng::Rect& screen) {
    Color drawColor = DrawColor();
    std::string name = ActiveSpriteName();
    if (name.empty()) {
        context.FillRect(FilledRect(screen), drawColor);
        return;
    }
    SpriteRef ref = SpriteSheet::Find(FindService<Resources>(), name);
    if (!ref) return;
    eng::Rect area = AspectFitted(ref, screen);
    AtlasBorder border = SpriteBorders::Of(FindService<Resources>(), name);
    bool hasBorder = border.left + border.right + border.top + border.bottom > 0;

    if (type == ImageType::Filled) {
        // An empty fill leaves here, before the source size below is raised to at least one pixel.
        if (fillAmount <= 0) return;
        eng::Rect shown = FilledRect(area);
        if (hasBorder) {
            // A sliced bar stays sliced while it fills: draw it whole and clip it to the filled part.
            SDL_Rect clip = UiDrawContext::Snap(shown);
            SDL_RenderSetClipRect(context.Renderer(), &clip);
            DrawSliced(context, ref, area, drawColor);
            SDL_RenderSetClipRect(context.Renderer(), nullptr);
            return;
        }
        const AtlasRect& full = ref.sprite->rect;
        // The picture is cut in the same proportion as the rectangle, so it is revealed rather
        // than squeezed. The right half of a 200-pixel area starts at ux 0.5, which for a 64-pixel
        // sprite is source x + 32, width 32.
        float ux = area.w > 0 ? (shown.x - area.x) / area.w : 0;
        float uy = area.h > 0 ? (shown.y - area.y) / area.h : 0;
        SDL_Rect source{full.x + static_cast<int>(ux * full.w), full.y + static_cast<int>(uy * full.h),
                        std::max(1, static_cast<int>(shown.w / std::max(area.w, 1.0f) * full.w)),
                        std::max(1, static_cast<int>(shown.h / std::max(area.h, 1.0f) * full.h))};
        context.DrawSpritePart(ref, source, shown, drawColor);
        return;
    }
    // A sliced image without borders, or with a placeholder sprite, falls through and is drawn
    // whole.
    if (type == ImageType::Sliced && hasBorder && !ref.sprite->placeholder) {
        DrawSliced(context, ref, area, drawColor);
        return;
    }
    const AtlasRect& full = ref.sprite->rect;
    context.DrawSpritePart(ref, SDL_Rect{full.x, full.y, full.w, full.h}, area, drawColor);
}

void Image::DrawSliced(UiDrawContext& context, const SpriteRef& ref, const eng::Rect& screen,
                       Color tintColor) const {
    AtlasBorder b = SpriteBorders::Of(FindService<Resources>(), ActiveSpriteName());
    const AtlasRect& f = ref.sprite->rect;
    // Screen pixels per border pixel; the floor keeps a zero or negative multiplier from
    // collapsing or flipping the borders.
    float unit = context.Scale() * std::max(pixelsPerUnitMultiplier, 0.01f);
    // Borders shrink together when the rectangle is smaller than both of them.
    float left = b.left * unit, right = b.right * unit, top = b.top * unit, bottom = b.bottom * unit;
    // Borders of 20 + 20 in a width of 30 are scaled by 0.75 to 15 each, leaving no middle column.
    // The sum is also tested against zero because it is the divisor.
    float fitX = left + right > screen.w && left + right > 0 ? screen.w / (left + right) : 1;
    float fitY = top + bottom > screen.h && top + bottom > 0 ? screen.h / (top + bottom) : 1;
    left *= fitX, right *= fitX, top *= fitY, bottom *= fitY;

    // Four cut lines per axis bound three columns and three rows. The source cuts use the unscaled
    // borders in image pixels, the destination cuts the scaled ones, so only the middle pieces
    // absorb the change in size.
    const int srcX[4] = {f.x, f.x + b.left, f.x + f.w - b.right, f.x + f.w};
    const int srcY[4] = {f.y, f.y + b.top, f.y + f.h - b.bottom, f.y + f.h};
    const float dstX[4] = {screen.x, screen.x + left, screen.x + screen.w - right, screen.x + screen.w};
    const float dstY[4] = {screen.y, screen.y + top, screen.y + screen.h - bottom, screen.y + screen.h};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            SDL_Rect source{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
            eng::Rect dst{dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
            context.DrawSpritePart(ref, source, dst, tintColor);
        }
    }
}

} // namespace eng
