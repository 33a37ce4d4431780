#pragma once

namespace game {
// Registers the enemies' component types and their status line field ("kills").
void RegisterEnemiesTypes();
} // namespace game
