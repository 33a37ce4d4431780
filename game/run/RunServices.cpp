#include "game/run/RunServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <cstdlib>

namespace game {
namespace {

// The registry the static facades read: the only run state reached without a world in hand.
const eng::Services* bound = nullptr;

} // namespace

const eng::Services& RunServices() {
    static const eng::Services NONE; // never written: what is asked before a world is bound
    return bound ? *bound : NONE;
}

void BindRunServices(const eng::Services& services) {
    bound = &services;
}

void UnbindRunServices(const eng::Services& services) {
    if (bound == &services) bound = nullptr;
}

void MissingRunState(const std::string& state, const std::string& who) {
    eng::Log::Error("run state: " + who + " reached the game's " + state +
                    ", but none was provided; the game's assembly (or the test) must Attach a GameContext to "
                    "the world");
    std::abort();
}

std::string DescribeComponent(const eng::Component& component) {
    const eng::GameObject* owner = component.gameObject();
    return "a component of \"" + (owner ? owner->Name() : std::string("?")) + "\"";
}

} // namespace game
