#pragma once
// A one-shot effect that removes itself: its animation's last event calls OnCompleate.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class SinglePlayEffect : public eng::Component {
public:
    void OnCompleate();

    static void Describe(eng::TypeBuilder<SinglePlayEffect>& t) {
        t.Op("OnCompleate", &SinglePlayEffect::OnCompleate);
    }
};

} // namespace game
