#pragma once
// The flow's part of the run: the persistent game object, the scene's loading screen, the effect templates
// ResDB loaded, and what the game starts once it has started up.

#include "game/core/EPlatform.h"
#include "game/run/RunServices.h"

#include "engine/core/Handle.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace eng {
class Template;
}

namespace game {

class Game;
class LoadingScreenUI;

struct CoreState {
    // The persistent game object, once it has started up.
    eng::Handle<Game> game;
    eng::Handle<LoadingScreenUI> loadingScreen;
    // The effect templates ResDB loaded, by effect name.
    std::map<std::string, std::shared_ptr<const eng::Template>> effects;
    // Called by the game once it has started up, with its platform: starts the back ends of the folders
    // above the flow (the achievements), which the game's assembly wires in here.
    std::function<void(EPlatform)> startBackends;
};

// This run's CoreState: from the world of `component`, or for the static facades from the bound run.
inline CoreState& CoreStateOf(const eng::Component& component) {
    return RequireState<CoreState>(component, "CoreState");
}
inline CoreState& BoundCoreState() {
    return RequireBoundState<CoreState>("CoreState");
}

} // namespace game
