#pragma once
// Registers the input subsystem's component types with the engine's type registry.

namespace game {
void RegisterInputTypes();
} // namespace game
