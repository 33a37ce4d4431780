/*
 * Answers layout's questions by fetching the matching font from the cache on each call and asking
 * it.
 */
#include "engine/text/FontMeasurer.h"

namespace eng {

FontMeasurer::FontMeasurer(FontCache& fonts_, std::string regularPath_, std::string boldPath_)
    : fonts(fonts_), regularPath(std::move(regularPath_)), boldPath(std::move(boldPath_)) {}

std::shared_ptr<const Font> FontMeasurer::FontFor(int size, bool bold, int outline) const {
    if (!bold) return fonts.Get(regularPath, size, outline);
    // The cache keys on the embolden flag, so this font stays apart from the plain regular one.
    if (boldPath.empty()) return fonts.Get(regularPath, size, outline, true);
    return fonts.Get(boldPath, size, outline);
}

int FontMeasurer::Advance(std::string_view utf8, int size, bool bold) const {
    return FontFor(size, bold)->Advance(utf8);
}

int FontMeasurer::LineHeight(int size) const {
    // Taken from the regular face even where runs are bold, so line spacing does not depend on
    // weight.
    return FontFor(size, false)->LineHeight();
}

} // namespace eng
