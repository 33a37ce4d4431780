#pragma once
// Registers the audio subsystem's component types with the engine's type registry.

namespace game {
void RegisterAudioTypes();
} // namespace game
