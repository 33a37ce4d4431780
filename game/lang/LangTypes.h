#pragma once
// Registers the language subsystem's component types and its field of the run's status line.

namespace game {
void RegisterLangTypes();
} // namespace game
