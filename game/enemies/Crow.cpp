/*
 * Drives two small animals, each swapping between two frame animators on its own object.
 * TwoAnimators fills the handles in Start; with fewer than two they stay empty, and the later code
 * checks them before use. The crow has two phases split by the fly flag: before it Update only
 * rolls for a turn, after it Update moves the object until its time runs out. FlyAway sets the
 * flag and nothing clears it.
 */
#include "game/enemies/Crow.h"

#include "game/actors/CombatReach.h"
#include "game/audio/AudioController.h"
#include "game/core/FrameAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

#include <vector>

namespace game {

namespace {

// The first two frame animators of an object, in component order; false when it has fewer.
bool TwoAnimators(eng::Component& owner, eng::Handle<FrameAnimator>& a, eng::Handle<FrameAnimator>& b) {
    std::vector<FrameAnimator*> anims = owner.gameObject()->GetComponents<FrameAnimator>();
    if (anims.size() < 2) {
        CombatReach::Warn(owner, "needs two FrameAnimators, has " + std::to_string(anims.size()));
        return false;
    }
    a = anims[0];
    b = anims[1];
    return true;
}

// A collider may sit on a child of the moving body, so the body's object is preferred and the
// collider's own is the fallback.
eng::GameObject* Mover(eng::Collider2D* other) {
    if (!other) return nullptr;
    if (eng::Rigidbody2D* body = other->AttachedRigidbody()) return body->gameObject();
    return other->gameObject();
}

} // namespace

void Crow::Start() {
    if (TwoAnimators(*this, perched, flying)) flying->SetEnabled(false);
    if (eng::Random::Effects().Value() < 0.5f) Flip();
}

void Crow::Flip() {
    flip = !flip;
    ShowFlip();
}

void Crow::ShowFlip() const {
    if (auto* sprite = gameObject()->GetComponent<eng::SpriteRenderer>()) sprite->SetFlipX(flip);
}

void Crow::Update() {
    if (!fly) {
        // Rolled per frame, not per second, so the rate follows the frame rate: 0.01 at 60 frames
        // a second is a turn about every 1.7 seconds.
        if (eng::Random::Effects().Value() < FLIP_CHANCE) Flip();
        return;
    }
    const float step = flySpeed * eng::Time::deltaTime(services());
    eng::Vec3 p = transform().Position();
    // The flip flag also picks the heading. Equal steps on both axes give the 45 degrees: 7.5 over
    // a 0.02 s frame is 0.15 each way, about 10.6 units a second along the diagonal.
    p.x += flip ? -step : step;
    p.y += step;
    transform().SetPosition(p);
    flyPhase += eng::Time::deltaTime(services());
    if (flyPhase > FLY_TIME) gameObject()->GetWorld().Destroy(gameObject());
}

void Crow::OnTriggerEnter2D(eng::Collider2D* other) {
    if (fly) return;
    eng::GameObject* o = Mover(other);
    if (o && o->Layer() == eng::Layers::NameToLayer("Player")) FlyAway();
}

void Crow::FlyAway() {
    if (fly) return;
    AudioController::PlaySoundRnd(SOUND_CROW, SOUND_VARIANTS, SOUND_VOLUME,
                                  eng::Random::Effects().Range(0.8f, 1.2f));
    fly = true;
    if (FrameAnimator* a = perched.Get()) a->SetEnabled(false);
    if (FrameAnimator* b = flying.Get()) b->SetEnabled(true);
}

void Squirrel::Start() {
    if (!TwoAnimators(*this, first, second)) return;
    second->SetEnabled(false);
    if (eng::Random::Effects().Value() < 0.5f) SwitchAnimation();
}

int Squirrel::Showing() const {
    if (!first || !second) return -1;
    return first->Enabled() ? 0 : 1;
}

void Squirrel::SwitchAnimation() {
    FrameAnimator* a = first.Get();
    FrameAnimator* b = second.Get();
    if (!a || !b) return;
    // Both animators are set from this one value, so exactly one is enabled after a switch.
    const bool showFirst = !a->Enabled();
    a->SetEnabled(showFirst);
    b->SetEnabled(!showFirst);
}

void Squirrel::Update() {
    if (eng::Random::Effects().Value() < SWITCH_CHANCE) SwitchAnimation();
}

} // namespace game
