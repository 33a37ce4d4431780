#pragma once
// Makes the in-level display, the character choice, dialogs and sign panels known to templates and scenes,
// and adds the run report's "listener" and "screen" fields.

namespace game {

void RegisterHudTypes();

} // namespace game
