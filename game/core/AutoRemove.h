#pragma once
// Removes its object after a while. Counts fixed steps per frame, so the count goes on while the game is
// paused (effects left behind still clear away).

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class AutoRemove : public eng::Component {
public:
    float time = 10; // seconds left

    static void Describe(eng::TypeBuilder<AutoRemove>& t) { t.Field("time", &AutoRemove::time); }

protected:
    void Update() override;
};

} // namespace game
