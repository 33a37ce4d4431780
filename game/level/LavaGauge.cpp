/*
 * Shows the height of the object tagged Player above the lava, in a text that changes colour and
 * blinks when the lava is near. Each update works from the current positions; only clock carries
 * over, to time the blink.
 */
#include "game/level/LavaGauge.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace game {

std::string LavaGauge::Label(float distance) {
    // Clamped before rounding down, so 7.9 shows as 7 and a hero below the lava as 0.
    const int units = static_cast<int>(std::floor(std::max(0.0f, distance)));
    return "\xE2\x96\xBC " + std::to_string(units); // a downward triangle, then the distance
}

void LavaGauge::Update() {
    eng::Text* t = text.Get();
    const eng::GameObject* l = lava.Get();
    if (!t || !l) return;
    // Unscaled time keeps the blink going at the same pace when game time is slowed or stopped.
    clock += eng::Time::unscaledDeltaTime(services());
    const eng::GameObject* hero = gameObject()->GetWorld().FindWithTag("Player");
    if (eng::GameObject* box = panel.Get(); box && box->ActiveSelf() != (hero != nullptr))
        box->SetActive(hero != nullptr);
    if (!hero) {
        t->SetText("");
        return;
    }
    const float distance = hero->transform().Position().y - l->transform().Position().y;
    t->SetText(Label(distance));
    const bool near = distance < NEAR;
    // The fraction is under 0.5 for the first half of each blink, so the two warning colours share
    // the time equally.
    const bool dim = near && std::fmod(clock * BLINK_RATE, 1.0f) < 0.5f;
    t->color = near ? (dim ? eng::Color{1, 0.55f, 0.2f, 1} : eng::Color{1, 0.2f, 0.15f, 1})
                    : eng::Color{1, 0.85f, 0.45f, 1};
}

} // namespace game
