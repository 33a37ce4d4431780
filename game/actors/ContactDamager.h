#pragma once
// The damage one touch of a damaging object deals, taken from its item descriptor.
#include "game/core/DamagerItemSO.h"

#include <cstdint>

namespace game {

class ContactDamager {
public:
    explicit ContactDamager(const DamagerItemSO& damagableItemSO) : damage(damagableItemSO.damage) {}

    std::int32_t Damage() const { return damage; }
    void SetDamage(std::int32_t value) { damage = value; }

private:
    std::int32_t damage;
};

} // namespace game
