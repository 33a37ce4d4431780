#pragma once
// An animator controller: named parameters (bools, floats and triggers), states that play clips, an entry
// state and the transitions between states. Controllers are JSON files loaded by resource path; see
// AnimatorControllerReader.h for the format. A controller is shared by every animator that uses it and
// never changes once loaded; each animator keeps its own parameter values and playing state.

#include "engine/anim/AnimationClip.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Resources;

enum class AnimatorParameterType { Bool, Float, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultFloat = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    // A trigger holds while it is set; a transition that takes it clears it.
    enum class Test { IsTrue, IsFalse, Greater, Less, TriggerSet };
    int parameter = 0;
    Test test = Test::IsTrue;
    float threshold = 0;
};

struct AnimatorTransition {
    int to = 0;
    // Normalized time of the state (1: the clip's end; 2: the end of its second pass) it waits for first.
    std::optional<float> exitTime;
    // A transition from any state skips the state that is playing unless this is set.
    bool toSelf = false;
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
    std::string name;
    std::string clipPath;
    std::shared_ptr<const AnimationClip> clip; // null: an empty state, which plays nothing and ends at once
    float speed = 1;
    std::optional<bool> loop; // nothing: the clip's own flag
    std::vector<AnimatorTransition> transitions;

    bool Loops() const { return clip && clip->Loops(loop.value_or(clip->loop)); }
    double Length() const { return clip ? clip->length : 0; }
};

struct AnimatorController {
    std::string path;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions; // checked before the playing state's own
    int entry = 0;                                       // meaningful only when there are states

    // -1 when there is none by that name.
    int FindState(const std::string& name) const;
    int FindParameter(const std::string& name) const;

    // The controller in the resource store; its clips come from the store too. Null (with errors logged) when
    // the file is missing or not a controller.
    static std::shared_ptr<const AnimatorController> Load(Resources& resources, const std::string& path);

    // Filled by the reader.
    std::unordered_map<std::string, int> stateIndex;
    std::unordered_map<std::string, int> parameterIndex;
};

} // namespace eng
