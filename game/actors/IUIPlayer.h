#pragma once
// The display of the playable character in play: its hit points, its ability's cooldown and its icons.
#include "game/actors/IUICharIcon.h"
#include "game/actors/IUICooldownBar.h"
#include "game/actors/IUIHPBar.h"

namespace game {

class IUIPlayer : public IUIHPBar, public IUICooldownBar, public IUICharIcon {};

} // namespace game
