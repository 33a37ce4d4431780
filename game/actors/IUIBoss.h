#pragma once
// The display of a boss: its hit points and its icon (HerMajor 0, Brandolf 1, Zemfor 2).
#include "game/actors/IUICharIcon.h"
#include "game/actors/IUIHPBar.h"

namespace game {

class IUIBoss : public IUIHPBar, public IUICharIcon {};

} // namespace game
