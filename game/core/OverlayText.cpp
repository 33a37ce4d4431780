/*
 * Draws one message with SDL directly and keeps its texture between calls. Draw lays the text out
 * through the cache, remakes the texture when it is out of date, then paints a backing rectangle
 * and copies the text over it. The object owns the texture and destroys it.
 */
#include "game/core/OverlayText.h"

#include "engine/ui/Text.h"

#include <algorithm>

namespace game {

OverlayText::~OverlayText() {
    if (texture) SDL_DestroyTexture(texture);
}

void OverlayText::Draw(SDL_Renderer* renderer, int width, int height, const std::string& text,
                       bool wholeScreen) {
    if (text.empty() || !renderer) return;
    // At a height of 720 the band's text has size 20 and the whole screen's 30; small windows stop
    // at 12.
    const int size = std::max(12, height / (wholeScreen ? 24 : 36));
    const int margin = size / 2;
    eng::TextRequest request;
    request.text = text;
    request.color = wholeScreen ? eng::Color::White() : eng::Color{1.0f, 0.85f, 0.4f, 1.0f};
    request.layout.size = size;
    // Leaves two margins free on each side: a width of 1280 with a margin of 10 gives 1240.
    request.layout.maxWidth = std::max(1, width - 4 * margin);
    request.layout.alignH = eng::TextAlignH::Center;
    request.fontPath = (root / eng::Text::REGULAR_FONT).string();
    request.boldFontPath = (root / eng::Text::BOLD_FONT).string();
    cache.Update(request, fonts);
    const eng::TextPicture& picture = cache.Picture();
    if (!picture.surface) return;
    // A texture can be used only with the renderer that created it, and a new cache version means
    // the picture has changed.
    if (texture && (textureOwner != renderer || textureVersion != cache.Version())) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    if (!texture) {
        texture = SDL_CreateTextureFromSurface(renderer, picture.surface.get());
        if (!texture) return;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        textureOwner = renderer;
        textureVersion = cache.Version();
    }
    // The band is as tall as the laid-out text plus a margin above and below, so wrapped lines
    // stay inside it.
    SDL_Rect back{0, 0, width, wholeScreen ? height : picture.Height() + 2 * margin};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 20, 10, 10, wholeScreen ? 255 : 215);
    SDL_RenderFillRect(renderer, &back);
    const int top = wholeScreen ? (height - picture.Height()) / 2 : margin;
    SDL_Rect at{2 * margin - picture.originX, top - picture.originY, picture.Width(), picture.Height()};
    SDL_RenderCopy(renderer, texture, nullptr, &at);
}

} // namespace game
