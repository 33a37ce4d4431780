#pragma once
// A character's entry in a save record: the upgrades bought for it.

#include "engine/core/TypeRegistry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct CharacterData {
    std::string nameSO;            // asset name of the player descriptor
    std::int32_t hpLevel = 0;      // hit-point upgrades bought, 0 to 2
    std::int32_t abilityLevel = 0; // ability upgrades bought, 0 to 2

    static constexpr std::int32_t MAX_LEVEL = 2; // of either upgrade line

    CharacterData() = default;
    explicit CharacterData(std::string name) : nameSO(std::move(name)) {}

    // Brings both levels into 0..MAX_LEVEL; a warning for each one that was out.
    void ClampToRanges(std::vector<std::string>& warnings);

    static void Describe(eng::TypeBuilder<CharacterData>& t) {
        t.Field("nameSO", &CharacterData::nameSO).Field("hpLevel", &CharacterData::hpLevel);
        t.Field("abilityLevel", &CharacterData::abilityLevel);
    }
};

} // namespace game
