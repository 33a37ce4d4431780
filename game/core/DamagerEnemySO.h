#pragma once
// An enemy: its hit points and what its touch deals.

#include "game/core/DestroyableSO.h"

#include <cstdint>

namespace game {

struct DamagerEnemySO : DestroyableSO {
    std::int32_t damage = 0;

    static void Describe(eng::TypeBuilder<DamagerEnemySO>& t) {
        DestroyableSO::Describe(t);
        t.Field("damage", &DamagerEnemySO::damage);
    }
};

} // namespace game
