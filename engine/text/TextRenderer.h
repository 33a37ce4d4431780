#pragma once
// Draws a text request into a picture: rich-text runs laid out in their box, then drawn shadow first, outline
// next and the letters on top.

#include "engine/text/FontCache.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextRequest.h"
#include "engine/text/TextSurface.h"

namespace eng {

struct TextPicture {
    // Null when there is nothing to draw (an empty text) or the picture could not be made. It covers the
    // layout box and whatever reaches past it (outline, shadow, lines below a box that is too short).
    SurfacePtr surface;
    // Where the box's top-left corner sits in the surface: draw the surface at box position minus this.
    int originX = 0;
    int originY = 0;
    TextLayoutResult layout;

    int Width() const { return surface ? surface->w : 0; }
    int Height() const { return surface ? surface->h : 0; }
};

class TextRenderer {
public:
    static TextPicture Render(const TextRequest& request, FontCache& fonts);
};

} // namespace eng
