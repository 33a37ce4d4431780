#pragma once
// The lava's distance at the bottom edge of the screen: how far the hero's feet are above its surface, in
// whole units, and a warning colour that turns red and blinks as it nears.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

class LavaGauge : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "LavaGauge";
    // Below this many units the gauge turns red and blinks.
    static constexpr float NEAR = 3;
    static constexpr float BLINK_RATE = 4;

    eng::Handle<eng::GameObject> lava;
    eng::Handle<eng::Text> text;
    // The gauge's box: shown only while there is a hero to measure (not over the choice of hero, a scene or
    // the wait after a death), so an empty box never stands on the screen.
    eng::Handle<eng::GameObject> panel;

    static void Describe(eng::TypeBuilder<LavaGauge>& t) {
        t.Field("lava", &LavaGauge::lava).Field("text", &LavaGauge::text).Field("panel", &LavaGauge::panel);
    }

    // What the gauge shows for a distance in units.
    static std::string Label(float distance);

protected:
    void Update() override;

private:
    float clock = 0;
};

} // namespace game
