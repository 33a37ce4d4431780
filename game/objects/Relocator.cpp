/*
 * Carries a container from waypoint to waypoint, resting at each before leaving. The phase counts
 * seconds since the current leg began, rest included, and Step turns it into a position between
 * the base and target points. On arrival GoToNextPoint makes the target the new base; when that
 * has no target, Step does nothing more.
 */
#include "game/objects/Relocator.h"

#include "game/actors/CombatReach.h"
#include "game/objects/MoveTo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

namespace game {

void Relocator::Start() {
    // Without a container of its own it carries the object it is on (a lift placed as one template).
    if (!container) container = gameObject();
    basePoint = startPoint;
    targetPoint = startPoint ? startPoint->targetPoint : eng::Handle<RelocatorPoint>();
    // A negative offset lengthens the first rest; one longer than the rest starts the container
    // part of the way along.
    phase = timeOffset;
    CheckLeg();
}

bool Relocator::CheckLeg() {
    RelocatorPoint* base = basePoint.Get();
    if (!base || base->moveDuration >= 0) return true;
    CombatReach::SwitchOff(*this,
                           "its point \"" + base->gameObject()->Name() + "\" has a negative moveDuration");
    return false;
}

void Relocator::GoToNextPoint() {
    if (!targetPoint) return;
    basePoint = targetPoint;
    targetPoint = basePoint->targetPoint;
    phase = 0;
    CheckLeg();
}

void Relocator::FixedUpdate() {
    Step(eng::Time::fixedDeltaTime() * eng::Time::timeScale(services()));
}

void Relocator::Step(float seconds) {
    RelocatorPoint* base = basePoint.Get();
    RelocatorPoint* target = targetPoint.Get();
    if (!base || !target || !container) return;
    phase += seconds;
    if (phase <= base->sleepDuration) return;
    // A leg of no length arrives at once.
    const float t = base->moveDuration > 0 ? (phase - base->sleepDuration) / base->moveDuration : 1.0f;
    // With a rest of 1, a travel time of 4 and a phase of 2, this is 0.25: a quarter of the way.
    // Capping at 1 makes the last step land exactly on the target.
    const float c = std::min(t, 1.0f);
    const eng::Vec3 from = base->transform().Position();
    const eng::Vec3 to = target->transform().Position();
    PlaceContainer(from * (1 - c) + to * c);
    if (t >= 1) GoToNextPoint();
}

void Relocator::PlaceContainer(eng::Vec3 at) {
    eng::GameObject* carried = container.Get();
    auto* body = carried->GetComponent<eng::Rigidbody2D>();
    auto* platform = carried->GetComponent<MoveTo>();
    if (body && platform) {
        // MoveBy takes a displacement, which it also gives to the riders, so the target position
        // is turned into a difference from the body's.
        const eng::Vec2 now = body->Position();
        platform->MoveBy(eng::Vec2{at.x - now.x, at.y - now.y});
        return;
    }
    carried->transform().SetPosition(at);
    if (body) body->SetPosition(eng::Vec2{at.x, at.y});
}

} // namespace game
