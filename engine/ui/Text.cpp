/*
 * Draws a string through two cached stages, a laid-out picture and an SDL texture made from it.
 * Draw turns the public fields and the canvas scale into a request, lets the text cache bring its
 * picture up to date, uploads that picture if the renderer or the picture's version has changed,
 * and copies it to the screen. Fields may be changed at any time, since the next Draw reads them
 * afresh.
 */
#include "engine/ui/Text.h"

#include "engine/assets/Resources.h"
#include "engine/text/TextCase.h"
#include "engine/ui/UiDrawContext.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Without a Resources service the path is used as given, so a relative one resolves against the
// working directory.
std::string FontFile(const Resources* resources, const char* path) {
    return resources ? (resources->Root() / path).string() : std::string(path);
}

// Relies on TextAnchor being declared row by row, three to a row: MiddleRight is 5, so 5 % 3 = 2
// gives Right here and 5 / 3 = 1 gives Middle in VerticalOf. Reordering the enum breaks both.
TextAlignH HorizontalOf(TextAnchor a) {
    int column = static_cast<int>(a) % 3;
    return column == 0 ? TextAlignH::Left : column == 1 ? TextAlignH::Center : TextAlignH::Right;
}

TextAlignV VerticalOf(TextAnchor a) {
    int row = static_cast<int>(a) / 3;
    return row == 0 ? TextAlignV::Top : row == 1 ? TextAlignV::Middle : TextAlignV::Bottom;
}
} // namespace

Text::Text() {
    raycastTarget = false;
}

// The texture is a raw SDL handle that this object owns, which is also why copying is deleted.
Text::~Text() {
    ReleaseTexture();
}

void Text::Describe(TypeBuilder<Text>& t) {
    Graphic::Describe(t);
    t.Field("text", &Text::text)
        .Field("fontStyle", &Text::fontStyle)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("bestFit", &Text::bestFit)
        .Field("minSize", &Text::minSize)
        .Field("maxSize", &Text::maxSize)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("upperCase", &Text::upperCase)
        .Op("SetText", &Text::SetText);
}

std::string Text::ShownText() const {
    return upperCase ? TextCase::ToUpper(text) : text;
}

TextRequest Text::RequestFor(const eng::Rect& screen, float scale) const {
    TextRequest request;
    request.text = ShownText();
    request.color = DrawColor();
    // Rounds to whole pixels but never below 1: size 32 at scale 0.75 gives 24, and size 10 at
    // scale 0.01 gives 1 instead of 0.
    auto scaled = [scale](int size) { return std::max(1, static_cast<int>(std::lround(size * scale))); };
    request.layout.size = scaled(fontSize);
    // 0 is the value for an unwrapped text, so a wrapped one in a very thin rectangle is held at 1
    // to keep its wrapping.
    request.layout.maxWidth = wrap ? std::max(1, static_cast<int>(std::lround(screen.w))) : 0;
    request.layout.boxHeight = std::max(0, static_cast<int>(std::lround(screen.h)));
    request.layout.alignH = HorizontalOf(alignment);
    request.layout.alignV = VerticalOf(alignment);
    request.layout.lineSpacing = lineSpacing;
    request.layout.bestFit = bestFit;
    request.layout.minSize = scaled(minSize);
    request.layout.maxSize = scaled(maxSize);
    const Resources* resources = FindService<Resources>();
    std::string regular = FontFile(resources, REGULAR_FONT);
    std::string bold = FontFile(resources, BOLD_FONT);
    request.fontPath = fontStyle == FontStyle::Bold ? bold : regular;
    // Sent for a normal text too, because bold tags inside it need the bold font.
    request.boldFontPath = bold;
    return request;
}

void Text::ReleaseTexture() {
    if (texture) SDL_DestroyTexture(texture);
    // Nulling the pointer makes a second call harmless and tells Draw to create a new texture.
    texture = nullptr;
    textureOwner = nullptr;
}

void Text::Draw(UiDrawContext& context, const eng::Rect& screen) {
    if (text.empty()) return;
    TextRequest request = RequestFor(screen, context.Scale());
    cache.Update(request, context.Fonts());
    const TextPicture& picture = cache.Picture();
    if (!picture.surface) return;
    // An SDL texture works only with the renderer that created it, so a new renderer forces a new
    // upload even when the picture is the same.
    if (texture && (textureOwner != context.Renderer() || textureVersion != cache.Version()))
        ReleaseTexture();
    if (!texture) {
        texture = SDL_CreateTextureFromSurface(context.Renderer(), picture.surface.get());
        // The pointer stays null after a failure, so the next Draw tries again.
        if (!texture) return;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        textureOwner = context.Renderer();
        textureVersion = cache.Version();
    }
    // An unwrapped line is as wide as itself, so its alignment places it within the rectangle here.
    float boxX = screen.x;
    if (!wrap) {
        // With a rectangle 300 wide and a line of 100, spare is 200: centring moves the line by
        // 100, right alignment by 200. A line of 400 gives -100, so a centred one starts 50 to the
        // left and overhangs both sides equally.
        float spare = screen.w - static_cast<float>(picture.layout.boxWidth);
        TextAlignH h = HorizontalOf(alignment);
        boxX += h == TextAlignH::Left ? 0 : h == TextAlignH::Center ? spare * 0.5f : spare;
    }
    // The picture's origin point lands on the box's corner, so pixels left of or above it fall
    // outside the box. The size is the picture's own, which avoids any rescaling.
    SDL_Rect dst{static_cast<int>(std::lround(boxX)) - picture.originX,
                 static_cast<int>(std::lround(screen.y)) - picture.originY, picture.Width(),
                 picture.Height()};
    SDL_RenderCopy(context.Renderer(), texture, nullptr, &dst);
}

} // namespace eng
