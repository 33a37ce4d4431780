/*
 * Limits how fast a character's horizontal speed can change inside a trigger area. The trigger
 * methods track one character and count its colliders, and FixedUpdate moves a stored speed
 * towards the body's current one and writes it back.
 */
#include "game/objects/SnowPlatform.h"

#include "game/actors/PlayerController.h"
#include "game/audio/AudioController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"

#include <cmath>

namespace game {

namespace {

// The body of a character's collider, or none for anything else.
eng::Rigidbody2D* CharacterBody(eng::Collider2D* other) {
    eng::Rigidbody2D* body = other ? other->AttachedRigidbody() : nullptr;
    if (!body || !body->gameObject()->GetComponent<PlayerController>()) return nullptr;
    return body;
}

} // namespace

void SnowPlatform::OnTriggerEnter2D(eng::Collider2D* other) {
    eng::Rigidbody2D* body = CharacterBody(other);
    if (!body) return;
    // Another collider of the tracked character only raises the count, so the allowed speed is not
    // reset to zero and the sound is not repeated.
    if (snowPlatformChar && snowPlatformChar->rigidbody.Get() == body) {
        ++snowPlatformChar->inside;
        return;
    }
    // A second character entering replaces the first.
    snowPlatformChar = SnowPlatformChar{eng::Handle<eng::Rigidbody2D>(body), 0, 1};
    AudioController::PlaySound(SOUND, SOUND_VOLUME, eng::Random::Effects().Range(0.85f, 1.15f));
}

void SnowPlatform::OnTriggerExit2D(eng::Collider2D* other) {
    eng::Rigidbody2D* body = CharacterBody(other);
    // A character that has been replaced no longer counts here, so its exit must not release the
    // current one.
    if (!body || !snowPlatformChar || snowPlatformChar->rigidbody.Get() != body) return;
    if (--snowPlatformChar->inside <= 0) snowPlatformChar.reset();
}

void SnowPlatform::FixedUpdate() {
    if (!snowPlatformChar) return;
    eng::Rigidbody2D* body = snowPlatformChar->rigidbody.Get();
    if (!body) {
        // Gone without leaving (destroyed, switched): nothing to slow.
        snowPlatformChar.reset();
        return;
    }
    if (eng::Time::timeScale(services()) <= 0) return;
    const eng::Vec2 v = body->Velocity();
    // With a power of 5 and a 1/60 s step this is about 0.083, so reaching a speed of 6 from rest
    // takes about 72 steps, or 1.2 s.
    const float maxStep = power * eng::Time::fixedDeltaTime();
    float& allowed = snowPlatformChar->velocityX;
    if (std::fabs(v.x - allowed) <= maxStep)
        allowed = v.x;
    else
        allowed += v.x > allowed ? maxStep : -maxStep;
    body->SetVelocity({allowed, v.y});
}

} // namespace game
