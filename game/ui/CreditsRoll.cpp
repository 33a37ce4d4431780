/*
 * Fills the text at start-up, then moves this object's own rectangle, not the one of the text
 * handle, up one step per update.
 */
#include "game/ui/CreditsRoll.h"

#include "game/lang/Lang.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace game {

void CreditsRoll::Start() {
    if (eng::Text* t = text.Get()) t->SetText(Lang::Get(key));
    if (auto* rect = gameObject()->GetComponent<eng::RectTransform>()) rect->anchoredPosition.y = fromY;
}

void CreditsRoll::Update() {
    auto* rect = gameObject()->GetComponent<eng::RectTransform>();
    if (!rect) return;
    // Unscaled steps: the credits may open from a paused game.
    rect->anchoredPosition.y += speed * eng::Time::fixedDeltaTime();
    // At the defaults the climb is 1500 - (-900) = 2400 units, which is 40 seconds of steps at
    // speed 60.
    if (rect->anchoredPosition.y > toY) rect->anchoredPosition.y = fromY;
}

} // namespace game
