#pragma once
// A platform of the Zemfor fight that the level's buttons slide away (Hide: to hidePos) and back (Show: to
// where it stood at the start) at `speed` units a second, carrying what stands on it. A kinematic body is
// moved in the physics step, so what it pushes is pushed; without a body it moves by its transform.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody2D.h"

#include <vector>

namespace eng {
struct Collision2D;
}

namespace game {

class ZemforButtonPlatform : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "ZemforButtonPlatform";

    float speed = 10;
    // Where Hide sends it, in world coordinates.
    eng::Vec3 hidePos;

    static void Describe(eng::TypeBuilder<ZemforButtonPlatform>& t) {
        t.Field("speed", &ZemforButtonPlatform::speed).Field("hidePos", &ZemforButtonPlatform::hidePos);
        t.Op("Hide", &ZemforButtonPlatform::Hide).Op("Show", &ZemforButtonPlatform::Show);
    }

    void Hide();
    void Show();
    eng::Vec3 TargetPos() const { return targetPos; }
    eng::Vec3 ShowPos() const { return showPos; }

    void OnCollisionStay2D(const eng::Collision2D& collision) override;
    void OnCollisionExit2D(const eng::Collision2D& collision) override;

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    // This frame's move towards the target, at most `step` long.
    eng::Vec2 StepTowards(eng::Vec2 from, float step) const;

    // Takes its start position, once: at its first frame, or at an earlier Hide or Show.
    void TakeStart();

    eng::Vec3 showPos;
    bool started = false;
    eng::Vec3 targetPos;
    std::vector<eng::Handle<eng::Rigidbody2D>> riders;
};

} // namespace game
