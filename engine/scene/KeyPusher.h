#pragma once
// Pushes the body on its object with the arrow keys: a force along each arrow held, every physics step. A
// sandbox's way to move something about by hand, and a script's way to do it in a test. Without a
// Rigidbody2D on the object it does nothing.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

class KeyPusher : public Component {
public:
    static constexpr const char* TYPE_NAME = "KeyPusher";

    // Per arrow held: right and up push along +x and +y, left and down the other way.
    Vec2 force{20, 0};

    // The push the arrows held right now ask for.
    Vec2 CurrentPush() const;

    static void Describe(TypeBuilder<KeyPusher>& t) { t.Field("force", &KeyPusher::force); }

protected:
    void FixedUpdate() override;
};

} // namespace eng
