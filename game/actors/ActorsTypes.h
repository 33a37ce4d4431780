#pragma once
// Registers the actors' components: the character controller and the two hazards every level may use.
namespace game {
void RegisterActorsTypes();
} // namespace game
