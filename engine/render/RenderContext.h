#pragma once
// Drawing one camera's view into the picture: sprites placed by a world transform, snapped to whole picture
// pixels when they are not rotated (so art at the 1/32 grid stays crisp and neighbouring tiles share their
// edges), and plain rectangles. Renderers draw through it.

#include "engine/core/Transform.h"
#include "engine/render/CameraView.h"
#include "engine/render/Sprite.h"

#include <SDL.h>

namespace eng {

class TextureCache;

struct SpriteFlip {
    bool x = false;
    bool y = false;
    bool diagonal = false; // x and y swapped before the other flips (as tile editors store it)
};

class RenderContext {
public:
    RenderContext(SDL_Renderer* target, TextureCache& cache, const CameraView& cameraView)
        : renderer(target), textures(cache), view(cameraView) {}

    const CameraView& View() const { return view; }
    SDL_Renderer* Renderer() const { return renderer; }
    int DrawCalls() const { return drawCalls; }

    // `placement` maps the sprite's own units (pivot at the origin) into the world. A negative determinant
    // (a mirrored object) mirrors the sprite about its pivot, as `flip.x` does. The colour multiplies the
    // art, alpha included; a placeholder sprite ignores it so it stays plainly visible.
    void DrawSprite(const SpriteRef& sprite, const Affine2& placement, Color color, SpriteFlip flip = {});
    // A sprite centred on its pivot, given directly as a world rectangle (tiles, particles): the fast path.
    void DrawSpriteInRect(const SpriteRef& sprite, const Rect& world, Color color, SpriteFlip flip = {});
    void FillRect(const Rect& world, Color color);

    // The world rectangle rounded to whole picture pixels, each edge on its own, so shared edges stay shared.
    SDL_Rect SnapToPicture(const Rect& world) const;
    // A stretched copy cut to the part inside the picture, on whole source pixels: SDL's software renderer
    // would otherwise stretch the whole of it into a temporary picture first (a megabyte made and filled
    // every frame for a sky a few pixels larger than the view). The cut copy's scale differs from the whole
    // one's by under two source pixels over its length. False when nothing of it is inside.
    static bool ClipStretched(SDL_Rect& src, SDL_Rect& dst);
    // The world bounds of a sprite under a placement.
    static Rect BoundsOf(const Sprite& sprite, const Affine2& placement);

private:
    void Copy(const SpriteRef& sprite, Color color, const SDL_Rect& dst, SpriteFlip flip);
    SDL_Texture* Prepare(const SpriteRef& sprite, Color color);
    static void Modulate(SDL_Texture* texture, Color color);
    void CopyTurned(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, SpriteFlip flip);

    SDL_Renderer* renderer;
    TextureCache& textures;
    CameraView view;
    int drawCalls = 0;
};

} // namespace eng
