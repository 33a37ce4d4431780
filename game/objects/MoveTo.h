#pragma once
#include "game/actors/IActiveObject.h"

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

// Glides by `speedDir` units a second while switched on, carrying what stands on it. A kinematic body is
// moved through the physics (so what it pushes is pushed); riders are carried by its step, since the
// heroes have no friction to be dragged along by.
class MoveTo : public eng::Component, public IActiveObject {
public:
    static constexpr const char* TYPE_NAME = "MoveTo";

    bool isActive = false;
    eng::Vec3 speedDir;

    static void Describe(eng::TypeBuilder<MoveTo>& t) {
        t.Field("isActive", &MoveTo::isActive).Field("speedDir", &MoveTo::speedDir);
        t.Op("Activate", &MoveTo::Activate).Op("Deactivate", &MoveTo::Deactivate);
    }

    // Moves the platform's kinematic body by `step` in this physics step, and what rides on it along: how
    // something else that steers the platform (a relocator) moves it. Without a body it moves the object.
    void MoveBy(eng::Vec2 step);

    void Activate() override { isActive = true; }
    void Deactivate() override { isActive = false; }

    void OnCollisionStay2D(const eng::Collision2D& collision) override;
    void OnCollisionExit2D(const eng::Collision2D& collision) override;

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    // Bodies resting on top, seen in this step's contacts.
    std::vector<eng::Handle<eng::Rigidbody2D>> riders;
};

} // namespace game
