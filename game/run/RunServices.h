#pragma once
// How the game's state for one run is reached. Each folder keeps its own part of it (InputState, LangState,
// LevelState...) and the game's assembly (GameContext) owns them all and provides each to the world's
// services. A component finds its folder's state through its world: XStateOf(*this). The static facades
// (InputController, Lang, Achievements, the sound operations) and the design's static accessors
// (Game::Instance and the like) have no component at hand; they read BoundXState(), which asks the registry
// bound here, the one process-wide pointer to the run that the program keeps. The assembly binds it when it
// attaches its run to a world and unbinds it when the run goes.
//
// A state that is not there is a wiring fault of the assembly (or of a test): the error names who asked
// and for what, and the program stops instead of reading another run's state.

#include "engine/core/Component.h"
#include "engine/core/Services.h"

#include <string>

namespace game {

// The bound run's registry: the running world's services. Without one bound, an empty registry: an engine
// system asked for is not found (the caller falls back), a state asked for is the wiring fault above.
const eng::Services& RunServices();
// Binds `services` for the static facades, replacing any binding.
void BindRunServices(const eng::Services& services);
// Unbinds `services` when it is the bound registry (a newer binding stays).
void UnbindRunServices(const eng::Services& services);

// Logs that `who` reached for `state` and none was provided, and stops.
[[noreturn]] void MissingRunState(const std::string& state, const std::string& who);
// "a component of "NAME"": how the error names a component.
std::string DescribeComponent(const eng::Component& component);

// The state `T` (named `state` in the error) from `component`'s world.
template <class T> T& RequireState(const eng::Component& component, const char* state) {
    if (T* found = component.services().Find<T>()) return *found;
    MissingRunState(state, DescribeComponent(component));
}

// The state `T` from `component`'s world, or none: for a component that tidies up as it goes, which may be
// after the run has left its world (the assembly detaches the run before it tears the world down).
template <class T> T* FindState(const eng::Component& component) {
    return component.services().Find<T>();
}

// The state `T` from the bound run, for a static facade.
template <class T> T& RequireBoundState(const char* state) {
    if (T* found = RunServices().Find<T>()) return *found;
    MissingRunState(state, "a static facade");
}

} // namespace game
