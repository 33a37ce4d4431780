#pragma once
// A character's entry in a save record: the upgrades bought for it.

#include "engine/core/TypeRegistry.h"

#include <cstdint>
#include <string>

namespace game {

struct CharacterData {
    std::string nameSO;            // asset name of the player descriptor
    std::int32_t hpLevel = 0;      // hit-point upgrades bought, 0 to 2
    std::int32_t abilityLevel = 0; // ability upgrades bought, 0 to 2

    CharacterData() = default;
    explicit CharacterData(std::string name) : nameSO(std::move(name)) {}

    static void Describe(eng::TypeBuilder<CharacterData>& t) {
        t.Field("nameSO", &CharacterData::nameSO).Field("hpLevel", &CharacterData::hpLevel);
        t.Field("abilityLevel", &CharacterData::abilityLevel);
    }
};

} // namespace game
