#pragma once
// The credits' ground strip: it slides left at SPEED units a second of fixed steps, from x = 16 to x = -16,
// then jumps back, so a strip whose pattern repeats every 32 units (or every unit) seems endless. The phase
// wraps with the strip, so it never grows large enough to lose precision however long the credits run.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class CreditsGroundScript : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "CreditsGroundScript";
    static constexpr float SPEED = 5;
    static constexpr float SPAN = 32;

    float phase = 0;

    static void Describe(eng::TypeBuilder<CreditsGroundScript>& t) {
        t.Field("phase", &CreditsGroundScript::phase);
    }

    // The strip's x for a phase: 16 - (phase x SPEED) mod SPAN.
    static float XAt(float phase);

protected:
    void Update() override;
};

} // namespace game
