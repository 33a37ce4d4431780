#include "game/actors/Destroyable.h"

#include <algorithm>
#include <utility>

namespace game {

void Destroyable::Hit(std::int32_t damage) {
    if (!isAlive) return;
    hp -= damage;
    if (hp <= 0) Die();
    UpdateUIHP();
}

void Destroyable::Heal(std::int32_t heal) {
    hp = std::clamp(hp + heal, 0, std::max(maxHP, 0));
    UpdateUIHP();
}

void Destroyable::Die() {
    if (!isAlive) return;
    isAlive = false;
    hp = 0;
    UpdateUIHP();
    OnDie();
}

void Destroyable::SetMaxHP(std::int32_t value) {
    maxHP = value;
    hp = value;
    UpdateUIHP();
}

void Destroyable::SetUIHPBar(eng::Handle<IUIHPBar> bar) {
    uiHPBar = std::move(bar);
    UpdateUIHP();
}

void Destroyable::UpdateUIHP() {
    IUIHPBar* bar = uiHPBar.Get();
    if (!bar) return;
    // A descriptor with no hit points would divide by zero; such an actor shows as empty.
    bar->SetHP(maxHP > 0 ? static_cast<float>(hp) / static_cast<float>(maxHP) : 0.0f);
}

} // namespace game
