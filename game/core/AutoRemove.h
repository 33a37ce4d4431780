#pragma once
// Removes its object after a while. Counts fixed steps per frame, so the count goes on while the game is
// paused (effects left behind still clear away). An effect whose animation ends it calls Destroy; the time
// is then only the cap for a clip that never does.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class AutoRemove : public eng::Component {
public:
    float time = 10; // seconds left

    static void Describe(eng::TypeBuilder<AutoRemove>& t) {
        t.Field("time", &AutoRemove::time);
        t.Op("Destroy", &AutoRemove::Destroy);
    }

    void Destroy();

protected:
    void Update() override;
};

} // namespace game
