#pragma once
// An event bound in data: when it fires, a named operation is called on a target object (every component of
// it that has the operation), with an optional argument. In JSON: {"target": "Door", "op": "Open", "arg": 2};
// in a Tiled map: properties "Component.event[0].target" (an object), ".op" and ".arg".

#include "engine/core/TypeRegistry.h"

#include <string>
#include <vector>

namespace eng {

struct EventBinding {
    Handle<GameObject> target;
    std::string op;
    OpArg arg;

    // Calls the operation; a target that is gone or has no such operation logs a warning.
    void Invoke() const;
};

void InvokeAll(const std::vector<EventBinding>& events);

template <> struct FieldTraits<EventBinding> {
    static FieldError Read(EventBinding& out, const Json& v, FieldContext& ctx);
    static OrderedJson Write(const EventBinding& e);
};

} // namespace eng
