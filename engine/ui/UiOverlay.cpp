/*
 * Hooks the drawing of canvases into a render system and keeps the caches that drawing needs.
 * EnsureInstalled creates one Installation per system and registers the overlay; DrawCanvases then
 * finds that Installation, refits each active canvas to the screen, collects its objects in order
 * and lets their graphics draw.
 */
#include "engine/ui/UiOverlay.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/StretchedParts.h"
#include "engine/render/TextureCache.h"
#include "engine/text/FontCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiHierarchy.h"

#include <memory>
#include <vector>

namespace eng {

namespace {
// What one render system's overlay keeps: it is owned by the overlay, so it goes when the system goes.
struct Installation {
    RenderSystem* system = nullptr;
    // The renderer that textures and stretched were built for.
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<StretchedParts> stretched;
    FontCache fonts;
    // Scratch list, kept between frames so that its memory is reused.
    std::vector<GameObject*> order;
};

// A weak pointer, so this static does not prolong the installation's life; once the owner lets go,
// lock() returns null and a new one can be installed.
std::weak_ptr<Installation>& Installed() {
    static std::weak_ptr<Installation> installed;
    return installed;
}
} // namespace

void UiOverlay::EnsureInstalled(RenderSystem* system) {
    if (!system) return;
    auto current = Installed().lock();
    // A repeated call for the same system must stop here, or the canvases would be drawn twice per
    // frame.
    if (current && current->system == system) return;
    auto installation = std::make_shared<Installation>();
    installation->system = system;
    Installed() = installation;
    // The lambda's body does not use the captured pointer, but the capture is the strong reference
    // that keeps the installation alive.
    system->AddOverlay([installation](SDL_Renderer* renderer, int w, int h) { DrawCanvases(renderer, w, h); },
                       OVERLAY_ORDER);
}

void UiOverlay::DrawCanvases(SDL_Renderer* renderer, int width, int height) {
    auto installation = Installed().lock();
    if (!installation || !renderer) return;
    // Textures are bound to their renderer, so both texture caches are rebuilt when it changes.
    // The fonts take no renderer and stay.
    if (installation->renderer != renderer || !installation->textures) {
        installation->textures = std::make_unique<TextureCache>(renderer);
        installation->stretched = std::make_unique<StretchedParts>(renderer);
        installation->renderer = renderer;
    }
    for (Canvas* canvas : Canvas::ActiveCanvases()) {
        // Refit comes before the context is built, because the context copies the scale factor.
        canvas->Refit(width, height);
        UiDrawContext context(renderer, *installation->textures, installation->fonts, canvas->ScaleFactor(),
                              installation->stretched.get());
        installation->order.clear();
        UiHierarchy::Collect(canvas->gameObject(), installation->order);
        for (GameObject* object : installation->order) {
            RectTransform* rect = object->GetComponent<RectTransform>();
            // An object without a RectTransform has no place on screen and is skipped, except the
            // canvas's own object, which takes the whole canvas rectangle.
            if (!rect && object != canvas->gameObject()) continue;
            Rect screen = rect ? rect->ScreenRect() : canvas->ScreenRect();
            for (Graphic* graphic : object->GetComponents<Graphic>())
                if (graphic->IsActiveAndEnabled()) graphic->Draw(context, screen);
        }
    }
    // Null switches clipping off, so a clip rectangle set while drawing does not cut what is drawn
    // afterwards.
    SDL_RenderSetClipRect(renderer, nullptr);
    installation->stretched->EndFrame();
}

} // namespace eng
