#pragma once
// The level's part of the run: the level controller and camera of the level up now, and the character last
// played (the next level offers it first).

#include "engine/core/Handle.h"
#include "game/run/RunServices.h"

#include <optional>
#include <string>

namespace game {

class LevelController;
class CameraController;

struct LevelState {
    eng::Handle<LevelController> controller;
    eng::Handle<CameraController> camera;
    std::optional<std::string> lastChar;
};

// This run's LevelState: from the world of `component`, or for the static facades from the bound run.
inline LevelState& LevelStateOf(const eng::Component& component) {
    return RequireState<LevelState>(component, "LevelState");
}
inline LevelState& BoundLevelState() {
    return RequireBoundState<LevelState>("LevelState");
}

} // namespace game
