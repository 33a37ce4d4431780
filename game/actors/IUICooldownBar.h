#pragma once
// The readiness of a character's ability on the display: 0 just used, 1 ready.

namespace game {

class IUICooldownBar {
public:
    virtual ~IUICooldownBar() = default;
    virtual void SetCooldown(float value) = 0;
};

} // namespace game
