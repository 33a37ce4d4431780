#pragma once
// A trampoline flings whatever drops into it: the body's velocity is cancelled and `power` applied as one
// impulse, so everything leaves it the same way however it came. A character flung may jump once more in
// the air.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {
class Collider2D;
}

namespace game {

class Trampoline : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "Trampoline";
    static constexpr const char* STATE_ACTIVATE = "Activate";
    static constexpr const char* SOUND = "trampoline";
    static constexpr int SOUND_VARIANTS = 3;
    static constexpr float SOUND_VOLUME = 0.25f;

    eng::Vec2 power{0, 18};

    static void Describe(eng::TypeBuilder<Trampoline>& t) { t.Field("power", &Trampoline::power); }

    void OnTriggerEnter2D(eng::Collider2D* other) override;

private:
    // A body with several colliders enters with each of them in one step; it is flung once.
    eng::Handle<eng::Rigidbody2D> lastBody;
    long long lastStep = -1;
};

} // namespace game
