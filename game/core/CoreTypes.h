#pragma once
// Registers the game-flow components, descriptors and records with the engine's type registry.

namespace game {
void RegisterCoreTypes();
} // namespace game
