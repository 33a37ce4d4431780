#pragma once
// A level's entry in a save record: best medals, whether it was completed, and the time and deaths of every
// completed attempt added up.

#include "engine/core/TypeRegistry.h"

#include <cstdint>
#include <string>

namespace game {

struct LevelData {
    std::string nameSO; // asset name of the level descriptor
    std::int32_t medals = 0;
    bool passed = false;
    float elapsedTime = 0; // seconds
    std::int32_t deaths = 0;

    LevelData() = default;
    explicit LevelData(std::string name) : nameSO(std::move(name)) {}

    static void Describe(eng::TypeBuilder<LevelData>& t) {
        t.Field("nameSO", &LevelData::nameSO).Field("medals", &LevelData::medals);
        t.Field("passed", &LevelData::passed).Field("elapsedTime", &LevelData::elapsedTime);
        t.Field("deaths", &LevelData::deaths);
    }
};

} // namespace game
