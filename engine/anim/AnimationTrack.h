#pragma once
// One property of a clip over time: which object (the animator's own, or a descendant by path "Body/Arm"),
// which property, and its keys. Numbers, vectors and colours may blend between keys; bools and texts (a
// sprite's name) always step.

#include "engine/anim/AnimatedProperties.h"

#include <string>
#include <vector>

namespace eng {

// Frame times add up 1/60 s at a time, so a key or event due at 0.5 s may be met at 0.49999999 s: times
// this close count as reached.
constexpr double ANIM_TIME_EPSILON = 1e-6;

enum class Interpolation { Step, Linear };

struct AnimKey {
    double time = 0;
    AnimValue value;
};

struct AnimationTrack {
    // What the track drives: the transform's local placement, the object's own active flag, a component's
    // enabled flag, or a property registered with AnimatedProperties.
    enum class Target { Position, Scale, Rotation, Active, Enabled, Registered };

    static constexpr const char* POSITION = "Transform.position";
    static constexpr const char* SCALE = "Transform.scale";
    static constexpr const char* ROTATION = "Transform.rotation";
    static constexpr const char* ACTIVE = "GameObject.active";
    static constexpr const char* ENABLED = "enabled";

    std::string path;      // "" is the animator's own object
    std::string component; // "Transform", "GameObject" or a component's type name
    std::string property;
    Target target = Target::Registered;
    Interpolation interpolation = Interpolation::Step;
    std::vector<AnimKey> keys; // by time, never empty
    double end = 0;            // where the track's own timing ends (a frame-keyed last key holds one frame)

    std::string Name() const { return component + "." + property; }
    // Before the first key the first value holds, after the last the last.
    AnimValue Sample(double time) const;
};

} // namespace eng
