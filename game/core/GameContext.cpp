#include "game/core/GameContext.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <cstdlib>
#include <string>

namespace game {
namespace {

// The context the static facades read: the only run state reached without a world in hand. Set by
// Attach or Bind, cleared by Detach and by the context's destructor.
GameContext* bound = nullptr;

[[noreturn]] void MissingContext(const std::string& who) {
    eng::Log::Error("GameContext: " + who +
                    " reached the game's run state, but none was provided; the game's assembly (or the "
                    "test) must Attach one to the world");
    std::abort();
}

} // namespace

GameContext::GameContext() = default;

GameContext::~GameContext() {
    if (bound == this) bound = nullptr;
}

void Attach(GameContext& context, eng::World& world) {
    world.GetServices().Provide(&context);
    bound = &context;
}

void Detach(GameContext& context, eng::World& world) {
    world.GetServices().Withdraw(&context);
    if (bound == &context) bound = nullptr;
}

void Bind(GameContext& context) {
    bound = &context;
}

GameContext& Context(const eng::Component& component) {
    if (GameContext* context = component.services().Find<GameContext>()) return *context;
    const eng::GameObject* owner = component.gameObject();
    MissingContext("a component of \"" + (owner ? owner->Name() : std::string("?")) + "\"");
}

GameContext& BoundContext() {
    if (!bound) MissingContext("a static facade");
    return *bound;
}

} // namespace game
