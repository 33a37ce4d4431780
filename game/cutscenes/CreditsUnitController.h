#pragma once
// A figure of the credits' scene: it sways along x by up to SWAY units around the place it started, on a
// sine of its own random phase, so a group of them never moves in step. The phase wraps at a whole turn.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class CreditsUnitController : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "CreditsUnitController";
    static constexpr float SWAY = 0.5f;
    static constexpr float MAX_START_PHASE = 99;

    float phase = 0;
    eng::Vec3 startPos{0, 0, 0};

    static void Describe(eng::TypeBuilder<CreditsUnitController>&) {}

protected:
    void Start() override;
    void Update() override;
};

} // namespace game
