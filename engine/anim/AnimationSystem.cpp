/*
 * Steps the listed animators once per frame, working from a snapshot so that events sent during
 * the pass may change the roster. An animator enabled during the pass is first stepped in the next
 * one.
 */
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Services.h"

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"

#include <vector>

namespace eng {
AnimationSystem::AnimationSystem(SystemHost& owner) : engine(owner) {
    RegisterAnimTypes();
    provision.Provide(owner.services(), this);
}

AnimationSystem::~AnimationSystem() {
    engine.RemoveSystem(this);
}

void AnimationSystem::Animate() {
    const Clock* clock = &Time::Of(engine.services());
    // Handles, because an event may destroy another animator's component before its turn comes.
    std::vector<Handle<Animator>> snapshot;
    for (Animator* a : Animator::Running())
        snapshot.emplace_back(a);
    for (auto& handle : snapshot) {
        Animator* a = handle.Get();
        // Checked at its turn, because an animator stepped earlier in this pass may have disabled
        // this one.
        if (!a || !a->IsActiveAndEnabled()) continue;
        a->Advance(a->UpdateMode() == AnimatorUpdateMode::Unscaled ? clock->unscaledDeltaTime
                                                                   : clock->deltaTime);
    }
}

} // namespace eng
