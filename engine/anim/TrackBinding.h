#pragma once
// A clip's track tied to the scene: the object the track's path names under the animator's object, and the
// component or built-in property it sets. A track writes its property when its value changes and when its
// state begins, so code may set the same property while the track holds still (a blinking sprite colour
// during an idle loop).

#include "engine/anim/AnimationTrack.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <optional>
#include <string>

namespace eng {

class TrackBinding {
public:
    // Finds the track's target under `root`; when it cannot, `problem` says why and the binding stays idle.
    static TrackBinding Resolve(GameObject& root, const AnimationTrack& track, std::string& problem);

    bool IsBound() const { return bound; }
    // Writes the value unless it is the one written last.
    void Write(const AnimValue& value);
    // Forgets the last value, so the next Write goes through (a state that starts again).
    void Invalidate() { last.reset(); }

private:
    void Apply(const AnimValue& value) const;

    AnimationTrack::Target target = AnimationTrack::Target::Registered;
    Handle<GameObject> object;
    Handle<Component> component;
    const AnimatedProperties::Setter* setter = nullptr;
    std::optional<AnimValue> last;
    bool bound = false;
};

} // namespace eng
