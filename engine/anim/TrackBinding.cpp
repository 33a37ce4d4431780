/*
 * Ties an animation track to a live object once, then pushes values into it. Resolve looks up the
 * object and, for Enabled and Registered tracks, the component and its setter, and sets `bound`
 * only when each lookup it needs has succeeded. Write drops what an unbound track gets and repeats
 * of the last value, and hands the rest to Apply. Apply goes through the handles again on each
 * call, since the object or component may have been destroyed after Resolve.
 */
#include "engine/anim/TrackBinding.h"

#include "engine/core/TypeRegistry.h"

namespace eng {
namespace {

Component* ComponentNamed(GameObject& object, const std::string& typeName) {
    // The first live match wins, so a second component of the same type on the object is out of a
    // track's reach.
    for (auto& c : object.Components())
        if (!c->IsMarkedForDestroy() && c->Type() && c->Type()->name == typeName) return c.get();
    return nullptr;
}

} // namespace

TrackBinding TrackBinding::Resolve(GameObject& root, const AnimationTrack& track, std::string& problem) {
    TrackBinding b;
    b.target = track.target;
    GameObject* o = &root;
    // An empty path means the root itself.
    if (!track.path.empty()) {
        Transform* t = root.transform().Find(track.path);
        if (!t) {
            problem = "no object at \"" + track.path + "\"";
            return b;
        }
        o = t->gameObject();
    }
    b.object = o;
    using Target = AnimationTrack::Target;
    if (track.target == Target::Enabled || track.target == Target::Registered) {
        Component* c = ComponentNamed(*o, track.component);
        if (!c) {
            problem = "\"" + o->Name() + "\" has no " + track.component;
            return b;
        }
        b.component = c;
        if (track.target == Target::Registered) {
            b.setter = AnimatedProperties::Find(track.component, track.property);
            if (!b.setter) {
                problem = "nothing registered " + track.Name() + " as an animatable property";
                return b;
            }
        }
    }
    b.bound = true;
    return b;
}

void TrackBinding::Write(const AnimValue& value) {
    if (!bound || (last && *last == value)) return;
    // Remembered before Apply, which may drop the value because its object is going; the same
    // value is then not tried again until Invalidate.
    last = value;
    Apply(value);
}

void TrackBinding::Apply(const AnimValue& value) const {
    GameObject* o = object.Get();
    if (!o || o->IsMarkedForDestroy()) return;
    using Target = AnimationTrack::Target;
    switch (target) {
    case Target::Position:
        // A value of neither vector type matches no branch and writes nothing; the other cases
        // treat a wrong type the same way.
        if (auto* v3 = std::get_if<Vec3>(&value)) o->transform().SetLocalPosition(*v3);
        if (auto* v2 = std::get_if<Vec2>(&value)) o->transform().SetLocalPosition(*v2);
        break;
    case Target::Scale:
        if (auto* s = std::get_if<Vec2>(&value)) o->transform().SetLocalScale(*s);
        break;
    case Target::Rotation:
        if (auto* r = std::get_if<float>(&value)) o->transform().SetLocalRotation(*r);
        break;
    case Target::Active:
        if (auto* a = std::get_if<bool>(&value)) o->SetActive(*a);
        break;
    case Target::Enabled:
        if (Component* c = component.Get(); c && !c->IsMarkedForDestroy())
            if (auto* e = std::get_if<bool>(&value)) c->SetEnabled(*e);
        break;
    case Target::Registered:
        if (Component* c = component.Get(); c && !c->IsMarkedForDestroy() && setter) (*setter)(*c, value);
        break;
    }
}

} // namespace eng
