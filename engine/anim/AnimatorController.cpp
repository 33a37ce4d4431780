/*
 * Finds states and parameters by name through the index maps the reader fills, and builds a
 * controller by handing its parsed JSON to that reader with a callback that takes clips from the
 * same resource store.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimatorControllerReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace eng {

int AnimatorController::FindState(const std::string& name) const {
    auto it = stateIndex.find(name);
    return it == stateIndex.end() ? -1 : it->second;
}

int AnimatorController::FindParameter(const std::string& name) const {
    auto it = parameterIndex.find(name);
    return it == parameterIndex.end() ? -1 : it->second;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(Resources& resources,
                                                                   const std::string& path) {
    auto json = resources.LoadJson(path); // a missing file or bad JSON is logged there, with the line
    if (!json) return nullptr;
    std::vector<std::string> errors;
    auto controller = AnimatorControllerReader::Read(
        *json, path, path + ".json",
        [&resources](const std::string& clip) { return resources.Get<const AnimationClip>(clip); }, errors);
    // A non-null controller can still come with errors, so they are logged whether or not reading
    // succeeded.
    for (auto& e : errors)
        Log::Error(e);
    return controller;
}

} // namespace eng
