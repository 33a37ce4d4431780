#pragma once
// Registers every component and descriptor type of the game with the engine's type registry.

namespace game {
void RegisterGameTypes();
// The engine modules' types the game is built from, then the game's own; the app and the benchmarks assemble
// the game the same way. Only the first call registers anything.
void RegisterAllTypes();
} // namespace game
