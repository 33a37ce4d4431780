/*
 * Registers the animator component and the loaders for clips and controllers, each of which hands
 * the path on to the asset type's own Load.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

void RegisterAnimTypes() {
    // The initializer of a local static runs once, so later calls skip the registration.
    static const bool registered = [] {
        TypeRegistry::RegisterComponent<Animator>(Animator::TYPE_NAME);
        Resources::SetLoader<const AnimationClip>([](Resources& resources, const std::string& path) {
            return AnimationClip::Load(resources, path);
        });
        Resources::SetLoader<const AnimatorController>([](Resources& resources, const std::string& path) {
            return AnimatorController::Load(resources, path);
        });
        return true;
    }();
    (void)registered;
}

} // namespace eng
