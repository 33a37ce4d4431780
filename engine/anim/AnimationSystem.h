#pragma once
// Steps every animator once a frame, at the engine's animation point (after Update, before LateUpdate):
// the animators that are active and enabled when the phase begins, in creation order, each by its own clock
// (scaled, or unscaled so that it plays on while the game is paused). One system lives per engine, provided
// to its world's services while it lives (it is destroyed before the engine); creating it registers the
// animation types.

#include "engine/core/Services.h"
#include "engine/core/System.h"

namespace eng {

class AnimationSystem : public ISystem {
public:
    explicit AnimationSystem(SystemHost& engine);
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    void Animate() override;

private:
    SystemHost& engine;
    Provision<AnimationSystem> provision;
};

} // namespace eng
