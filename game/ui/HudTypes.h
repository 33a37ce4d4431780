#pragma once
// Makes the in-level display, the character choice, dialogs, sign panels and the level screens (pause menu,
// completion screen, failed-attempt panel, the shop's stand-in) known to templates and scenes, and adds the
// run report's "listener" and "screen" fields.

namespace game {

void RegisterHudTypes();

} // namespace game
