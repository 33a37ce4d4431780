#pragma once
// What an actor's hit points report to the in-level display: the fraction left, 0 (dead) to 1 (full). The
// display implements it; the hit-point model only knows this much of it.

namespace game {

class IUIHPBar {
public:
    virtual ~IUIHPBar() = default;
    virtual void SetHP(float value) = 0;
};

} // namespace game
