#pragma once
// Reads an animator controller from JSON:
//
//   {"parameters": {"IsGround": true, "Speed": 0, "Shoot": "trigger"},
//    "entry": "Idle",
//    "states": [
//      {"name": "Idle", "clip": "Characters/Gorvan/idle"},
//      {"name": "Run", "clip": "Characters/Gorvan/run", "speed": 1.5},
//      {"name": "Appear", "clip": "Characters/Gorvan/appear", "loop": false},
//      {"name": "Hidden"}],
//    "transitions": [
//      {"from": "Idle", "to": "Run", "conditions": [{"param": "Speed", "greater": 0.1}]},
//      {"from": "Run", "to": "Idle", "conditions": [{"param": "Speed", "less": 0.1}]},
//      {"from": "*", "to": "Jump", "conditions": [{"param": "IsGround", "is": false}]},
//      {"from": "Appear", "to": "Idle", "exitTime": 1}]}
//
// A parameter's value gives its type and default: a bool, a number, or "trigger". A state names its clip by
// resource path (none: an empty state); "speed" (default 1) scales its time and "loop" overrides the clip's
// own flag. "entry" defaults to the first state. A transition goes "from" a state or from any state ("*")
// "to" another, once all its conditions hold and, with "exitTime", once the state has played that much of
// its length (1 is the clip's end; `true` means 1). Conditions: {"param": bool, "is": true or false},
// {"param": float, "greater": n} or {"less": n}, {"param": trigger}. Transitions are tried in file order,
// those from any state first; switching is immediate (pixel art needs no blending).
//
// A mistake in one parameter, state, transition or condition is an error naming the file and the entry; that
// entry is left out (a state whose clip is missing stays, playing nothing) and the rest still loads.

#include "engine/anim/AnimatorController.h"
#include "engine/core/Fields.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AnimatorControllerReader {
public:
    static constexpr const char* ANY_STATE = "*";
    // A clip by resource path, or null when there is none.
    using ClipSource = std::function<std::shared_ptr<const AnimationClip>(const std::string& path)>;

    // Null (with an error) only when the document is not a JSON object.
    static std::shared_ptr<AnimatorController> Read(const Json& json, const std::string& path,
                                                    const std::string& file, const ClipSource& clips,
                                                    std::vector<std::string>& errors);
};

} // namespace eng
