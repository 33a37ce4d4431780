#pragma once
// Draws every enabled canvas over the world, once per frame, as one overlay of the current render system:
// canvases in sort order, each one's objects in hierarchy order, at the screen's own resolution. It is
// installed by the first canvas enabled under a render system and lives as long as that system.

#include <SDL.h>

namespace eng {

class RenderSystem;

class UiOverlay {
public:
    // The overlay's place among the render system's overlays: above most, below debugging aids.
    static constexpr int OVERLAY_ORDER = 100;

    static void EnsureInstalled(RenderSystem* system);
    // Draws the canvases now (the overlay's body).
    static void DrawCanvases(SDL_Renderer* renderer, int width, int height);
};

} // namespace eng
