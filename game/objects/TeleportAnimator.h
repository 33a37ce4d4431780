#pragma once
// A teleport's shimmer: grows from nothing to its full size with a wobble that dies out, over one second of
// physics steps, while its three rings spin at their own speeds for as long as it lives. It counts the fixed
// step once a frame, so it plays on while the game is paused (a hero beamed in during the character choice).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class TeleportAnimator : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "TeleportAnimator";
    // Degrees a second of the three rings.
    static constexpr float SPIN1 = 150;
    static constexpr float SPIN2 = -200;
    static constexpr float SPIN3 = 325;
    static constexpr float WOBBLE = 0.75f;
    static constexpr float WOBBLE_RATE = 20;

    eng::Handle<eng::GameObject> t1;
    eng::Handle<eng::GameObject> t2;
    eng::Handle<eng::GameObject> t3;

    static void Describe(eng::TypeBuilder<TeleportAnimator>& t) {
        t.Field("t1", &TeleportAnimator::t1)
            .Field("t2", &TeleportAnimator::t2)
            .Field("t3", &TeleportAnimator::t3);
    }

    float Progress() const { return progress; }
    // One frame's worth of the effect, `s` seconds of physics step.
    void Advance(float s);

protected:
    void Start() override;
    void Update() override;

private:
    eng::Vec2 baseScale{1, 1};
    float progress = 0;
};

} // namespace game
