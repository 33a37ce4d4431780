#pragma once

namespace game {
// The level runtime's components, registered once with the type registry.
void RegisterLevelTypes();
} // namespace game
