#pragma once
// A damaging object (saw, spikes, explosion): the damage of one hit. Its hit points are never read.

#include "game/core/DestroyableSO.h"

#include <cstdint>

namespace game {

struct DamagerItemSO : DestroyableSO {
    std::int32_t damage = 0;

    static void Describe(eng::TypeBuilder<DamagerItemSO>& t) {
        DestroyableSO::Describe(t);
        t.Field("damage", &DamagerItemSO::damage);
    }
};

} // namespace game
