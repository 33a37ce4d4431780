#pragma once
// The actors' part of the run: the level attempt up now, as far as the actors need to know it.

#include "game/actors/ILevelProgress.h"
#include "game/run/RunServices.h"

#include "engine/core/Handle.h"

namespace game {

struct ActorState {
    // The level up now; none outside a level (and then nothing has ended).
    eng::Handle<ILevelProgress> level;
};

// This run's ActorState: from the world of `component`, or for the static facades from the bound run.
inline ActorState& ActorStateOf(const eng::Component& component) {
    return RequireState<ActorState>(component, "ActorState");
}
inline ActorState& BoundActorState() {
    return RequireBoundState<ActorState>("ActorState");
}

// The attempt `component` plays in is over: completed, or the character has died. Outside a level, never.
inline bool LevelHasEnded(const eng::Component& component) {
    const ILevelProgress* level = ActorStateOf(component).level.Get();
    return level && level->HasEnded();
}

} // namespace game
