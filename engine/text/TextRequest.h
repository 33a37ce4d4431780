#pragma once
// Everything that decides how a text's picture looks. Two equal requests give the same picture, so a caller
// that keeps the last request it drew can tell from one comparison whether the picture must be redrawn.

#include "engine/core/Math.h"
#include "engine/text/TextLayout.h"

#include <string>

namespace eng {

struct TextRequest {
    std::string text; // may hold colour and bold tags (RichText)
    Color color = Color::White();
    TextLayoutOptions layout;
    // Empty paths take the cache's defaults (FontCache::SetDefaultFonts).
    std::string fontPath;
    std::string boldFontPath;
    // A dark rim or a drop shadow keeps text readable over busy art; both are off by default.
    int outlineWidth = 0;
    Color outlineColor = Color::Black();
    int shadowX = 0;
    int shadowY = 0;
    Color shadowColor = Color::Clear();

    bool operator==(const TextRequest&) const = default;
};

} // namespace eng
