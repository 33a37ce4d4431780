/*
 * Looks up the render system in the given services at each call, keeping no pointer, and falls
 * back to the default size.
 */
#include "engine/render/Screen.h"

#include "engine/core/Services.h"
#include "engine/render/RenderSystem.h"

namespace eng {

int Screen::Width(const Services& services) {
    const RenderSystem* r = services.Find<RenderSystem>();
    return r ? r->ScreenWidth() : DEFAULT_WIDTH;
}

int Screen::Height(const Services& services) {
    const RenderSystem* r = services.Find<RenderSystem>();
    return r ? r->ScreenHeight() : DEFAULT_HEIGHT;
}

} // namespace eng
