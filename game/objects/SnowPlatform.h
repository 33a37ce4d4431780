#pragma once
// A patch of deep snow: while a character is in its area, the character's horizontal speed changes by at
// most `power` units a second per second. Stepping in, the character starts from a standstill and wades up
// to speed; turning round takes a while too.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody2D.h"

#include <optional>

namespace eng {
class Collider2D;
}

namespace game {

class SnowPlatform : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "SnowPlatform";
    // After the wind and the heroes' own steps, so the snow has the last word on the speed of a step.
    static constexpr int EXECUTION_ORDER = 10;
    // Heard as a character steps in.
    static constexpr const char* SOUND = "snow-crunch";
    static constexpr float SOUND_VOLUME = 0.4f;

    struct SnowPlatformChar {
        eng::Handle<eng::Rigidbody2D> rigidbody;
        // The horizontal speed the snow allows.
        float velocityX = 0;
        // Colliders of the character inside the area: it has left when the last one has.
        int inside = 0;
    };

    float power = 5;

    static void Describe(eng::TypeBuilder<SnowPlatform>& t) { t.Field("power", &SnowPlatform::power); }

    // The character being slowed, if any.
    const std::optional<SnowPlatformChar>& Tracked() const { return snowPlatformChar; }

    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void OnTriggerExit2D(eng::Collider2D* other) override;

protected:
    void FixedUpdate() override;

private:
    std::optional<SnowPlatformChar> snowPlatformChar;
};

} // namespace game
