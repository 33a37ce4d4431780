#pragma once
// Runs the input facade's per-frame step before any other game component reads a button. The persistent
// Game object carries it; it steps in the physics phase too, so that fixed-step readers see this frame's
// edges, and in the frame phase, which also runs while the game is paused (time scale 0, no physics steps).
// InputController::Update does its work once per frame however often it is called.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class InputControllerStep : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "InputControllerStep";
    static constexpr int EXECUTION_ORDER = -10000;

    static void Describe(eng::TypeBuilder<InputControllerStep>&) {}

protected:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
};

} // namespace game
