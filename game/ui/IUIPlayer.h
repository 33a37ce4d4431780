#pragma once
// The display of the playable character in play: its hit points, its ability's cooldown and its icons.
#include "game/ui/IUICharIcon.h"
#include "game/ui/IUICooldownBar.h"
#include "game/ui/IUIHPBar.h"

namespace game {

class IUIPlayer : public IUIHPBar, public IUICooldownBar, public IUICharIcon {};

} // namespace game
