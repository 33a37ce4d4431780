#pragma once
// The interface's objects in drawing order: a canvas's object first, then its children, depth first, later
// siblings after (and so on top of) earlier ones. Only objects active in the hierarchy take part.

#include "engine/core/GameObject.h"

#include <vector>

namespace eng {

class UiHierarchy {
public:
    static void Collect(GameObject* root, std::vector<GameObject*>& out);

    // The enabled components of an object that implement I.
    template <class I> static std::vector<I*> HandlersOn(GameObject* object) {
        std::vector<I*> out;
        if (!object) return out;
        for (auto& c : object->Components())
            if (c->IsActiveAndEnabled())
                if (auto* h = dynamic_cast<I*>(c.get())) out.push_back(h);
        return out;
    }
    // The object itself or its nearest ancestor with a handler for I; null when none has one.
    template <class I> static GameObject* FindHandlerObject(GameObject* from) {
        for (GameObject* o = from; o; o = o->Parent())
            if (!HandlersOn<I>(o).empty()) return o;
        return nullptr;
    }
};

} // namespace eng
