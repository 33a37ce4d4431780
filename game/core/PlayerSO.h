#pragma once
// A playable character: base hit points, the first step of each upgrade line and who speaks for it.

#include "game/core/CharacterSO.h"
#include "game/core/DestroyableSO.h"
#include "game/core/ProductSO.h"

#include <memory>

namespace game {

struct PlayerSO : DestroyableSO {
    std::shared_ptr<ProductSO> productHP;
    std::shared_ptr<ProductSO> productAbility;
    std::shared_ptr<CharacterSO> character;

    static void Describe(eng::TypeBuilder<PlayerSO>& t) {
        DestroyableSO::Describe(t);
        t.Field("productHP", &PlayerSO::productHP).Field("productAbility", &PlayerSO::productAbility);
        t.Field("character", &PlayerSO::character);
    }
};

} // namespace game
