#pragma once
// The one door to achievements: remembers which keys were reached (stored at once), grants "PLATINA" once
// every other key is reached, and tells the platform's backend about each new key.

#include "game/achievements/AchievementsSave.h"

#include <string>
#include <vector>

namespace game {

class Achievements {
public:
    static constexpr const char* PLATINA = "PLATINA";
    // With this many keys reached (every key but "PLATINA"), "PLATINA" follows.
    static constexpr std::size_t KEYS_FOR_PLATINA = 29;

    // The reached list, read from the store on first use and held by the run's AchievementState.
    static AchievementsSave& achSave();
    // True when the key was newly reached. Nothing happens before the game has player data.
    static bool Reach(const std::string& achievement);
    // False while no save slot is loaded.
    static bool IsReached(const std::string& achievement);
    // The keys reached since the list was first read in this run, in the order they were reached.
    static std::vector<std::string> ReachedInRun();
    // Forgets the list held in memory, so the next use reads the store again (a fresh engine, a test).
    static void Unload();

private:
    static bool HasPlayerData();
    static bool HasLoadedSlot();
};

} // namespace game
