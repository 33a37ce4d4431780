#pragma once
// Registers every component and descriptor type of the game with the engine's type registry.

namespace game {
void RegisterGameTypes();
} // namespace game
