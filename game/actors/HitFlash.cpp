/*
 * Tints a sprite and counts down until Update puts back the colour that Flash saved.
 */
#include "game/actors/HitFlash.h"

#include "game/actors/ActorTime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void HitFlash::On(eng::GameObject& object) {
    HitFlash* flash = object.GetComponent<HitFlash>();
    if (!flash) flash = object.AddComponent<HitFlash>();
    flash->Flash();
}

void HitFlash::Flash() {
    auto* sprite = gameObject()->GetComponent<eng::SpriteRenderer>();
    if (!sprite) return;
    // A hit during a flash only restarts the timer; saving the colour again would store the tint,
    // and the sprite would keep it.
    if (!IsFlashing()) restColor = sprite->GetColor();
    sprite->SetColor(color);
    timeLeft = FLASH_TIME;
}

void HitFlash::Update() {
    if (!IsFlashing()) return;
    timeLeft -= eng::Time::fixedDeltaTime();
    if (!ActorTime::IsOver(timeLeft)) return;
    timeLeft = 0;
    if (auto* sprite = gameObject()->GetComponent<eng::SpriteRenderer>()) sprite->SetColor(restColor);
}

} // namespace game
