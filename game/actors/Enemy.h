#pragma once
// The hit points of an enemy (or of Marvik's clone), and what its touch deals.
#include "game/actors/Destroyable.h"

#include <cstdint>

namespace game {

struct DamagerEnemySO;

class Enemy : public Destroyable {
public:
    explicit Enemy(const DamagerEnemySO& damageEnemySO);

    std::int32_t Damage() const { return damage; }
    void SetDamage(std::int32_t value) { damage = value; }

private:
    std::int32_t damage;
};

} // namespace game
