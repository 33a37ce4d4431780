#pragma once

namespace game {
// Registers the level objects' component types.
void RegisterObjectsTypes();
} // namespace game
