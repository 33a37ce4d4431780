/*
 * Slides a platform in a straight line at constant speed towards a target that Hide and Show
 * switch between two positions, even halfway through a move. With a rigid body it moves in the
 * physics step and carries whatever rests on it; without one, Update moves the transform.
 */
#include "game/bosses/ZemforButtonPlatform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision2D.h"

#include <algorithm>
#include <cmath>

namespace game {

void ZemforButtonPlatform::TakeStart() {
    // Hide or Show may come before Start. Recording the position just once keeps a later Start
    // from resetting the target to showPos and undoing an early Hide.
    if (started) return;
    started = true;
    // It starts where the map put it, and Show brings it back there.
    showPos = transform().Position();
    targetPos = showPos;
}

void ZemforButtonPlatform::Start() {
    TakeStart();
}

void ZemforButtonPlatform::Hide() {
    TakeStart();
    targetPos = hidePos;
}

void ZemforButtonPlatform::Show() {
    TakeStart();
    targetPos = showPos;
}

eng::Vec2 ZemforButtonPlatform::StepTowards(eng::Vec2 from, float step) const {
    const eng::Vec2 to{targetPos.x, targetPos.y};
    const eng::Vec2 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // The last step is the exact remainder, so it lands without overshooting: 0.05 left with a
    // step of 0.1 moves 0.05. It also keeps a zero length out of the division.
    if (length <= step || length <= 0) return d;
    return d * (step / length);
}

void ZemforButtonPlatform::Update() {
    if (gameObject()->GetComponent<eng::Rigidbody2D>()) return; // moved in the physics step
    const eng::Vec3 at = transform().Position();
    const eng::Vec2 move = StepTowards(at.XY(), speed * eng::Time::deltaTime(services()));
    if (move.x == 0 && move.y == 0) return;
    transform().SetPosition(eng::Vec3{at.x + move.x, at.y + move.y, at.z});
}

void ZemforButtonPlatform::FixedUpdate() {
    auto* body = gameObject()->GetComponent<eng::Rigidbody2D>();
    if (!body) return;
    const float dt = eng::Time::fixedDeltaTime() * eng::Time::timeScale(services());
    const eng::Vec2 move = StepTowards(body->Position(), speed * dt);
    if (move.x == 0 && move.y == 0) return;
    body->MovePosition(body->Position() + move);
    // Riders get the platform's own step, so they keep their place on it sideways as well as up
    // and down.
    for (const auto& r : riders)
        if (r && r.Get() != body) r->SetPosition(r->Position() + move);
}

void ZemforButtonPlatform::OnCollisionStay2D(const eng::Collision2D& collision) {
    // The normal points from the other towards the platform: down when the other rests on top.
    if (!collision.rigidbody || collision.normal.y > -0.5f) return;
    eng::Handle<eng::Rigidbody2D> h(collision.rigidbody);
    // Stay repeats while contact lasts; a duplicate entry would move the rider twice per step.
    if (std::find(riders.begin(), riders.end(), h) == riders.end()) riders.push_back(h);
}

void ZemforButtonPlatform::OnCollisionExit2D(const eng::Collision2D& collision) {
    eng::Handle<eng::Rigidbody2D> h(collision.rigidbody);
    // Riders that no longer exist are swept out along with the one leaving.
    riders.erase(std::remove_if(riders.begin(), riders.end(), [&h](const auto& r) { return !r || r == h; }),
                 riders.end());
}

} // namespace game
