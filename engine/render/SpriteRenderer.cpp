/*
 * Looks up a sprite by name and passes it to the render context with the object's transform, tint
 * and flips. Drawing and bounds both go through CurrentSprite, which keeps its last result in
 * mutable members, so a steady name costs a string comparison per call.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpriteSheet.h"

namespace eng {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& t) {
    Renderer::Describe(t);
    t.Field("sprite", &SpriteRenderer::sprite);
    t.Field("color", &SpriteRenderer::color);
    t.Field("flipX", &SpriteRenderer::flipX);
    t.Field("flipY", &SpriteRenderer::flipY);
}

SpriteRef SpriteRenderer::CurrentSprite() const {
    // Comparing names catches direct writes to the field as well as SetSprite; an empty result for
    // a non-empty name is looked up again.
    if (resolvedName != sprite || (!resolved && !sprite.empty())) {
        resolvedName = sprite;
        resolved = SpriteSheet::Find(FindService<Resources>(), sprite);
    }
    return resolved;
}

Rect SpriteRenderer::Bounds() const {
    Rect r;
    if (WorldBounds(r)) return r;
    Vec3 p = transform().Position();
    return {p.x, p.y, 0, 0};
}

bool SpriteRenderer::WorldBounds(Rect& out) const {
    SpriteRef s = CurrentSprite();
    if (!s) return false;
    out = RenderContext::BoundsOf(*s.sprite, transform().LocalToWorld());
    return true;
}

void SpriteRenderer::Draw(RenderContext& context) {
    context.DrawSprite(CurrentSprite(), transform().LocalToWorld(), color, {flipX, flipY, false});
}

} // namespace eng
