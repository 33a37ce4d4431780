/*
 * Shows and hides the arrow by enabling its sprite renderer only; the object itself stays active.
 */
#include "game/bosses/HMMotoSwineArrow.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void HMMotoSwineArrow::Awake() {
    if (eng::SpriteRenderer* s = Sprite()) s->SetEnabled(false);
}

eng::SpriteRenderer* HMMotoSwineArrow::Sprite() {
    // The renderer is cached once found; while there is none, each call searches again and the
    // callers do nothing.
    if (!sprite) sprite = gameObject()->GetComponent<eng::SpriteRenderer>();
    return sprite.Get();
}

bool HMMotoSwineArrow::IsShown() {
    eng::SpriteRenderer* s = Sprite();
    return s && static_cast<const eng::Component*>(s)->Enabled();
}

void HMMotoSwineArrow::Activate() {
    if (eng::SpriteRenderer* s = Sprite()) s->SetEnabled(true);
}

void HMMotoSwineArrow::Deactivate() {
    if (eng::SpriteRenderer* s = Sprite()) s->SetEnabled(false);
}

} // namespace game
