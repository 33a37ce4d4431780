/*
 * Times spikes that hurt only while extended, spins round saws and shuttles an object between two
 * limits. Spikes run on two timers that start each other: when one fires, its callback switches
 * the collider and the look and starts the other. MovingSaw does no harm itself; it moves its
 * target, turning round at each limit. Spikes and MovingSaw switch themselves off in Start when
 * something they need is not set.
 */
#include "game/objects/Hazards.h"

#include "game/actors/CombatReach.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>

namespace game {

void Spikes::Start() {
    DamagerBehaviour::Start();
    box = gameObject()->GetComponent<eng::BoxCollider2D>();
    if (!box) {
        CombatReach::SwitchOff(*this, "it has no box collider to hurt with");
        return;
    }
    animator = gameObject()->GetComponent<eng::Animator>();
    renderer = gameObject()->GetComponent<eng::SpriteRenderer>();
    // The callbacks hold this component's address, so it must stay in place while the timers live.
    onTimer = SimpleTimer([this]() { Activate(); }, onTime);
    offTimer = SimpleTimer([this]() { Deactivate(); }, offTime);
    const float cycle = onTime + offTime;
    // Written as a negation so that a NaN length is caught here too, before fmod divides by it.
    if (!(cycle > 0)) {
        // No cycle to run: out for good.
        forever = true;
        SetActive(true);
        return;
    }
    // With both times 2, a delay of 5 gives phase 1: retracted, out in 1 second. A delay of -1
    // gives -1, wrapped to 3: out, back in after 1 second.
    float phase = std::fmod(delay, cycle);
    if (phase < 0) phase += cycle;
    if (phase <= onTime) {
        onTimer.Start();
        onTimer.SetTimeToActivate(onTime - phase);
        SetActive(false);
    } else {
        offTimer.Start();
        offTimer.SetTimeToActivate(cycle - phase);
        SetActive(true);
    }
}

float Spikes::TimeToChange() const {
    return state ? offTimer.TimeToActivate() : onTimer.TimeToActivate();
}

void Spikes::Update() {
    if (forever || !box) return;
    const float dt = eng::Time::deltaTime(services());
    onTimer.Update(dt);
    offTimer.Update(dt);
    // The look is refreshed only when this value changes, not on each frame.
    const bool warn = !state && onTimer.IsActive() && onTimer.TimeToActivate() <= WARN_TIME;
    if (warn != warning) {
        warning = warn;
        ShowLook();
    }
}

void Spikes::Activate() {
    offTimer.Start();
    SetActive(true);
}

void Spikes::Deactivate() {
    onTimer.Start();
    SetActive(false);
}

void Spikes::SetActive(bool value) {
    state = value;
    // Coming out ends the warning, and going in starts without one.
    warning = false;
    if (box) box->SetEnabled(value);
    ShowLook();
}

void Spikes::ShowLook() {
    if (animator) {
        animator->SetBool("IsOn", state);
        animator->SetBool("IsWarn", warning);
    }
    if (!renderer) return;
    const std::string& look = state ? spriteOut : (warning ? spriteWarn : spriteIn);
    // A look with no picture named keeps the sprite already shown.
    if (!look.empty()) renderer->SetSprite(look);
}

void RoundSaw::Update() {
    transform().SetRotation(transform().Rotation() + rotateSpeed * eng::Time::deltaTime(services()));
}

void MovingSaw::Start() {
    if (!target || !limit1 || !limit2) {
        CombatReach::SwitchOff(*this, "its target, limit1 and limit2 are not all set");
        return;
    }
    currentLimit = limit1;
    LayRail();
}

// Laid once, from Start: limits at (0, 0) and (3, 4) put the rail at (1.5, 2), turned about 53
// degrees, with an x scale of 5.
void MovingSaw::LayRail() {
    if (!rail) return;
    const eng::Vec3 a = limit1->transform().Position();
    const eng::Vec3 b = limit2->transform().Position();
    const float dx = b.x - a.x, dy = b.y - a.y;
    rail->transform().SetPosition(
        eng::Vec3{(a.x + b.x) / 2, (a.y + b.y) / 2, rail->transform().Position().z});
    rail->transform().SetRotation(std::atan2(dy, dx) * 180.0f / 3.14159265f);
    const eng::Vec2 s = rail->transform().LocalScale();
    rail->transform().SetLocalScale({std::sqrt(dx * dx + dy * dy), s.y});
}

void MovingSaw::Update() {
    if (!target || !currentLimit) return;
    const eng::Vec3 at = target->transform().Position();
    const eng::Vec3 to = currentLimit->transform().Position();
    const float dx = to.x - at.x, dy = to.y - at.y;
    const float dist = std::sqrt(dx * dx + dy * dy);
    const float step = speed * eng::Time::deltaTime(services());
    // Landing exactly on the limit prevents overshooting, and the tiny distance check keeps the
    // division below away from zero.
    if (dist <= step || dist < 1e-5f) {
        target->transform().SetPosition(eng::Vec3{to.x, to.y, at.z});
        FlipLimit();
        return;
    }
    target->transform().SetPosition(eng::Vec3{at.x + dx / dist * step, at.y + dy / dist * step, at.z});
}

void MovingSaw::FlipLimit() {
    currentLimit = currentLimit == limit1 ? limit2 : limit1;
}

} // namespace game
