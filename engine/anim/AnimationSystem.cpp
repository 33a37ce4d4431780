/*
 * Holds the pointer to the live system and steps the running animators by the bound clock.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"

#include <vector>

namespace eng {
namespace {
AnimationSystem* current = nullptr;
} // namespace

AnimationSystem::AnimationSystem() {
    RegisterAnimTypes();
    current = this;
}

AnimationSystem::~AnimationSystem() {
    // A newer system may have taken over; destroying the older one must not clear its pointer.
    if (current == this) current = nullptr;
}

AnimationSystem* AnimationSystem::Current() {
    return current;
}

void AnimationSystem::Animate() {
    const Clock* clock = Time::Bound();
    if (!clock) return;
    // Handles, because an event may destroy another animator's component before its turn comes.
    std::vector<Handle<Animator>> snapshot;
    for (Animator* a : Animator::Running())
        snapshot.emplace_back(a);
    for (auto& handle : snapshot) {
        Animator* a = handle.Get();
        // Tested at each animator's turn, since an earlier one's event may have destroyed or
        // disabled it.
        if (!a || !a->IsActiveAndEnabled()) continue;
        a->Advance(a->UpdateMode() == AnimatorUpdateMode::Unscaled ? clock->unscaledDeltaTime
                                                                   : clock->deltaTime);
    }
}

} // namespace eng
