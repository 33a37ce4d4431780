#include "engine/text/TextRenderer.h"

#include "engine/text/FontMeasurer.h"
#include "engine/text/RichText.h"

#include <algorithm>

namespace eng {
namespace {

struct Bounds {
    int left = 0, top = 0, right = 0, bottom = 0;

    void Include(int x0, int y0, int x1, int y1) {
        left = std::min(left, x0);
        top = std::min(top, y0);
        right = std::max(right, x1);
        bottom = std::max(bottom, y1);
    }
};

// The area the drawing can reach, in box coordinates. Glyphs may overhang their advance a little (italics,
// the tail of a j), so runs get a small margin on both sides.
Bounds PictureBounds(const TextLayoutResult& layout, const TextRequest& request) {
    Bounds bounds{0, 0, layout.boxWidth, layout.boxHeight};
    const int overhang = std::max(1, layout.size / 8);
    const int outline = std::clamp(request.outlineWidth, 0, FontCache::MAX_OUTLINE);
    const bool shadow = request.shadowColor.a > 0;
    for (const auto& run : layout.runs) {
        const int x0 = run.x - overhang - outline, x1 = run.x + run.width + overhang + outline;
        const int y0 = run.y - outline, y1 = run.y + layout.lineHeight + outline;
        bounds.Include(x0, y0, x1, y1);
        if (shadow)
            bounds.Include(x0 + request.shadowX, y0 + request.shadowY, x1 + request.shadowX,
                           y1 + request.shadowY);
    }
    return bounds;
}

} // namespace

TextPicture TextRenderer::Render(const TextRequest& request, FontCache& fonts) {
    const std::string& regular = request.fontPath.empty() ? fonts.DefaultPath() : request.fontPath;
    const std::string& bold = request.fontPath.empty() && request.boldFontPath.empty()
                                  ? fonts.DefaultBoldPath()
                                  : request.boldFontPath;
    const FontMeasurer measurer(fonts, regular, bold);

    TextPicture picture;
    picture.layout =
        TextLayout::Arrange(RichText::Parse(request.text, request.color), request.layout, measurer);
    const TextLayoutResult& layout = picture.layout;
    if (layout.runs.empty()) return picture;

    const Bounds bounds = PictureBounds(layout, request);
    picture.surface = TextSurface::Create(bounds.right - bounds.left, bounds.bottom - bounds.top);
    if (!picture.surface) return picture;
    picture.originX = -bounds.left;
    picture.originY = -bounds.top;

    const int outline = std::clamp(request.outlineWidth, 0, FontCache::MAX_OUTLINE);
    auto drawPass = [&](int dx, int dy, int outlineWidth, const Color* passColor) {
        for (const auto& run : layout.runs) {
            const auto font = measurer.FontFor(layout.size, run.bold, outlineWidth);
            // Runs share the regular face's baseline, so a bold word sits on the same line as its neighbours.
            const int baselineShift = measurer.FontFor(layout.size, false)->Ascent() - font->Ascent();
            Color color = passColor ? *passColor : run.color;
            if (passColor) color.a *= run.color.a; // a faded run fades its rim and shadow too
            font->Draw(picture.surface.get(), run.text, picture.originX + run.x + dx,
                       picture.originY + run.y + dy + baselineShift, color);
        }
    };
    if (request.shadowColor.a > 0) drawPass(request.shadowX, request.shadowY, outline, &request.shadowColor);
    if (outline > 0) drawPass(0, 0, outline, &request.outlineColor);
    drawPass(0, 0, 0, nullptr);
    return picture;
}

} // namespace eng
