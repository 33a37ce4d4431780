/*
 * Redraws a text only on a changed request, storing that request beside its picture.
 */
#include "engine/text/CachedText.h"

namespace eng {

bool CachedText::Update(const TextRequest& request, FontCache& fonts) {
    if (!NeedsRedraw(request)) return false;
    picture = TextRenderer::Render(request, fonts);
    last = request;
    drawn = true;
    ++version;
    return true;
}

} // namespace eng
