#pragma once
// The run's own part of its state: what the command line asked of it.

#include "game/run/RunHooks.h"
#include "game/run/RunServices.h"

namespace game {

struct RunState {
    // Empty fields mean the game starts as a player would start it.
    LaunchRequest launch;
};

inline RunState& RunStateOf(const eng::Component& component) {
    return RequireState<RunState>(component, "RunState");
}
inline RunState& BoundRunState() {
    return RequireBoundState<RunState>("RunState");
}

} // namespace game
