#pragma once
// Registers the main menu's screens: the splash, the backdrop, the menu, the save slots, the settings, the
// level selection, the language selection and the credits' stand-in.

namespace game {
void RegisterMainMenuTypes();
}
