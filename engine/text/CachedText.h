#pragma once
// A text's picture, redrawn only when what it shows changes: text, colour, size, box, alignment, fonts,
// outline or shadow. A UI text element keeps one and calls Update every frame at no cost while nothing
// changes; the version number tells it when to remake a texture from the picture.

#include "engine/text/TextRenderer.h"

namespace eng {

class CachedText {
public:
    bool NeedsRedraw(const TextRequest& request) const { return !drawn || request != last; }

    // Redraws when needed; true when it did.
    bool Update(const TextRequest& request, FontCache& fonts);

    const TextPicture& Picture() const { return picture; }
    // Grows by one with every redraw; 0 before the first.
    int Version() const { return version; }
    // Forgets the picture, so the next Update redraws (after the fonts changed on disk, say).
    void Invalidate() { drawn = false; }

private:
    TextRequest last;
    TextPicture picture;
    bool drawn = false;
    int version = 0;
};

} // namespace eng
