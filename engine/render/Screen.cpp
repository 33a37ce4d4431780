/*
 * Asks the current render system on every call, so the size follows window changes without being
 * cached here.
 */
#include "engine/render/Screen.h"

#include "engine/render/RenderSystem.h"

namespace eng {

int Screen::Width() {
    RenderSystem* r = RenderSystem::Current();
    return r ? r->ScreenWidth() : DEFAULT_WIDTH;
}

int Screen::Height() {
    RenderSystem* r = RenderSystem::Current();
    return r ? r->ScreenHeight() : DEFAULT_HEIGHT;
}

} // namespace eng
