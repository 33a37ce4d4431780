/*
 * Moves a platform at a steady speed and takes along the bodies resting on it. Update serves
 * objects without a rigidbody and FixedUpdate those with one, so an object is never moved by both.
 * Contact callbacks keep the rider list that MoveBy shifts by the platform's own step.
 */
#include "game/objects/MoveTo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision2D.h"

#include <algorithm>

namespace game {

void MoveTo::Update() {
    if (!isActive) return;
    if (gameObject()->GetComponent<eng::Rigidbody2D>()) return; // moved in the physics step
    const float dt = eng::Time::deltaTime(services());
    transform().SetPosition(transform().Position() + speedDir * dt);
}

void MoveTo::FixedUpdate() {
    auto* body = gameObject()->GetComponent<eng::Rigidbody2D>();
    if (!isActive || !body) return;
    // Scaled by hand, so a time scale of 0 gives a step of zero.
    const float dt = eng::Time::fixedDeltaTime() * eng::Time::timeScale(services());
    MoveBy(eng::Vec2{speedDir.x * dt, speedDir.y * dt});
}

// Does not look at isActive: a relocator can steer a platform that is switched off.
void MoveTo::MoveBy(eng::Vec2 step) {
    auto* body = gameObject()->GetComponent<eng::Rigidbody2D>();
    if (!body) {
        transform().SetPosition(transform().Position() + eng::Vec3{step.x, step.y, 0});
        return;
    }
    body->MovePosition(body->Position() + step);
    for (const auto& r : riders)
        if (r && r.Get() != body) r->SetPosition(r->Position() + step);
}

// A normal of (0, -1) is a body squarely on top; (1, 0) is one at the side and is not carried.
void MoveTo::OnCollisionStay2D(const eng::Collision2D& collision) {
    // The normal points from the other towards this platform: down when the other rests on top.
    if (!collision.rigidbody || collision.normal.y > -0.5f) return;
    eng::Handle<eng::Rigidbody2D> h(collision.rigidbody);
    if (std::find(riders.begin(), riders.end(), h) == riders.end()) riders.push_back(h);
}

void MoveTo::OnCollisionExit2D(const eng::Collision2D& collision) {
    eng::Handle<eng::Rigidbody2D> h(collision.rigidbody);
    // Handles whose bodies are gone are dropped along with the one that left.
    riders.erase(std::remove_if(riders.begin(), riders.end(), [&h](const auto& r) { return !r || r == h; }),
                 riders.end());
}

} // namespace game
