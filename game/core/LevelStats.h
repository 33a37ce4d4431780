#pragma once
// Time and deaths of the level attempt under way, kept across restarts until the level is completed.

#include "game/core/LevelSO.h"

#include <cstdint>
#include <memory>
#include <string>

namespace game {

struct LevelStats {
    std::shared_ptr<LevelSO> levelSO;
    float elapsedTime = 0; // seconds
    std::int32_t deaths = 0;
    bool finished = false;

    LevelStats() = default;
    explicit LevelStats(std::shared_ptr<LevelSO> level) : levelSO(std::move(level)) {}

    // Both are ignored once the attempt is finished.
    void IncreaseDeathCounter();
    void IncreaseElapsedTime(float delta);
    void Finish() { finished = true; }

    // "LevelStats (level-forest-1): time 12.5, deaths 2", for logs.
    std::string ToString() const;
};

} // namespace game
