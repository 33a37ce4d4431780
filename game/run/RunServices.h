#pragma once
// The services of the running engine's world, for the game's static classes that have no component to ask
// (the input controller, the dialog's advance key, the spawner's choice...). Components use their own
// services(); these callers move onto the game's run state (GameContext) and then this goes with them.

namespace eng {
class Services;
}

namespace game {

// The running engine's world services; an empty registry (every query finds nothing) without an engine.
const eng::Services& RunServices();

} // namespace game
