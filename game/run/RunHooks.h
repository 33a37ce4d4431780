#pragma once
// What the command line asks of the game for one run, and what the game reports back when the run ends. The
// app fills the launch request before the first frame and reads the status fields after the last one; game
// code never sees the command line itself.

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>

namespace game {

struct LaunchRequest {
    std::string level;               // "--level": start this level's descriptor name with a new record
    int slot = 0;                    // "--slot": the save slot "--level" uses
    std::optional<int> newGameSlot;  // "--new-game"
    std::optional<int> continueSlot; // "--continue"
    std::string language;            // "--lang": the language for this run only, never stored
    std::string hero;                // "--hero": the hero the run's first choice of hero opens on
};

// The run's launch request (the bound run's RunState); empty fields mean the game starts as a player
// would start it.
LaunchRequest& Launch();

// One field of the run's status line: a name and a function that reads its current value.
using StatusReader = std::function<nlohmann::ordered_json()>;

// Subsystems add their fields once, when their types are registered; a field added twice keeps its first
// place and takes the newer reader. The list is a table of readers fixed at registration, like the type
// registry, not run state: each reader reads the bound run's state when the status is written.
void AddStatusField(const std::string& name, StatusReader reader);
// Appends every field, in the order they were added, to `out`.
void WriteStatus(nlohmann::ordered_json& out);
// The current value of one field, or null when nobody added it.
nlohmann::ordered_json StatusValue(const std::string& name);

} // namespace game
