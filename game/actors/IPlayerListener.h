#pragma once
// A target enemies chase and aid kits heal: a playable character, or Marvik's clone.
#include "game/actors/IDamageListener.h"

#include <cstdint>

namespace game {

class Player;

class IPlayerListener : public IDamageListener {
public:
    // How attractive the target is to enemies; detectors prefer the highest.
    virtual std::int32_t DamagePriority() = 0;
    virtual game::Player* Player() = 0;
    virtual void OnHeal(std::int32_t heal) = 0;
};

} // namespace game
