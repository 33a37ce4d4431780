#pragma once
// A target that takes a hit shows it: its sprite turns red for a few frames, then takes its own colour
// back. It counts frames of the fixed clock, so a hit taken just before a pause still ends its flash.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace eng {
class GameObject;
}

namespace game {

class HitFlash : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "HitFlash";
    static constexpr float FLASH_TIME = 0.1f;

    eng::Color color{1, 0.25f, 0.25f, 1};

    static void Describe(eng::TypeBuilder<HitFlash>& t) { t.Field("color", &HitFlash::color); }

    // Flashes the object's sprite, adding the component the first time.
    static void On(eng::GameObject& object);
    void Flash();
    bool IsFlashing() const { return timeLeft > 0; }

protected:
    void Update() override;

private:
    float timeLeft = 0;
    eng::Color restColor = eng::Color::White();
};

} // namespace game
