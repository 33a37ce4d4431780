#pragma once
// Steps every animator once a frame, at the engine's animation point (after Update, before LateUpdate):
// the animators that are active and enabled when the phase begins, in creation order, each by its own clock
// (scaled, or unscaled so that it plays on while the game is paused). One system lives per engine, reachable
// through Current() meanwhile; creating it registers the animation types.

#include "engine/core/System.h"

namespace eng {

class AnimationSystem : public ISystem {
public:
    AnimationSystem();
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    // The live system, or null when there is none.
    static AnimationSystem* Current();

    void Animate() override;
};

} // namespace eng
