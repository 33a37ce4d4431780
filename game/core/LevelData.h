#pragma once
// A level's entry in a save record: best medals, whether it was completed, and the time and deaths of every
// completed attempt added up.

#include "engine/core/TypeRegistry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct LevelData {
    std::string nameSO; // asset name of the level descriptor
    std::int32_t medals = 0;
    bool passed = false;
    float elapsedTime = 0; // seconds
    std::int32_t deaths = 0;

    // Far more than any level hands out: a bound that keeps the sum over a whole record within its type.
    static constexpr std::int32_t MAX_MEDALS = 10'000;

    LevelData() = default;
    explicit LevelData(std::string name) : nameSO(std::move(name)) {}

    // No negative medals (nor more than MAX_MEDALS), deaths or time; a warning for each field that was out.
    void ClampToRanges(std::vector<std::string>& warnings);

    static void Describe(eng::TypeBuilder<LevelData>& t) {
        t.Field("nameSO", &LevelData::nameSO).Field("medals", &LevelData::medals);
        t.Field("passed", &LevelData::passed).Field("elapsedTime", &LevelData::elapsedTime);
        t.Field("deaths", &LevelData::deaths);
    }
};

} // namespace game
