/*
 * Accumulates deaths and seconds until finished is set, which freezes both counters, and formats
 * them for logs; without a level the name between the parentheses is empty.
 */
#include "game/core/LevelStats.h"

#include <charconv>

namespace game {

void LevelStats::IncreaseDeathCounter() {
    if (!finished) ++deaths;
}

void LevelStats::IncreaseElapsedTime(float delta) {
    if (!finished) elapsedTime += delta;
}

std::string LevelStats::ToString() const {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, elapsedTime);
    return "LevelStats (" + (levelSO ? levelSO->name : std::string()) + "): time " +
           std::string(buf, res.ptr) + ", deaths " + std::to_string(deaths);
}

} // namespace game
