#pragma once
// Makes the menu building blocks (canvas behaviour, frame, button, fader, loading screen) known to scenes
// and templates.

namespace game {

void RegisterMenuFrameTypes();

} // namespace game
