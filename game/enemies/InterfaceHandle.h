#pragma once
// A handle to the first component of an object that implements the interface T, empty when none does. The
// handle lives as long as that component, so a listener kept across frames reads as empty once it is gone.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

template <class T> eng::Handle<T> InterfaceHandle(eng::GameObject* object) {
    if (!object) return {};
    for (const auto& component : object->Components())
        if (T* found = dynamic_cast<T*>(component.get())) return eng::Handle<T>(found, component.get());
    return {};
}

} // namespace game
