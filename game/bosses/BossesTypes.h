#pragma once

namespace game {
// Registers the bosses' components by their type names.
void RegisterBossesTypes();
} // namespace game
