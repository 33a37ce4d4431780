#pragma once
// What an actor's hit points report to the in-level display: the fraction left, 0 (dead) to 1 (full). The
// display implements it; the hit-point model only knows this much of it.
//
// The display's other small interfaces live beside it until the interface developer moves them to game/ui.

namespace game {

class IUIHPBar {
public:
    virtual ~IUIHPBar() = default;
    virtual void SetHP(float value) = 0;
};

} // namespace game
