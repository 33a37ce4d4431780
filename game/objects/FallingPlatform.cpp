/*
 * Runs a platform through waiting, countdown and fall, using two flags and two timers. A touch by
 * the Player layer arms both timers, and Update runs the fall timer first and the return timer
 * only once the platform has fallen. Shake, Fall and Return do the work of each phase, and Return
 * clears the flags so that the next touch begins anew. The poses stored in Start are what Fall and
 * Return restore.
 */
#include "game/objects/FallingPlatform.h"

#include "game/audio/AudioController.h"

#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

namespace game {

namespace {
// Shakes a second at the start of the countdown, rising as it runs out.
constexpr float SHAKE_RATE = 40;
} // namespace

void FallingPlatform::Start() {
    rigidbody = gameObject()->GetComponent<eng::Rigidbody2D>();
    startPos = transform().LocalPosition();
    startRotation = transform().LocalRotation();
    if (eng::GameObject* v = view.Get()) viewPos = v->transform().LocalPosition();
}

void FallingPlatform::OnCollisionEnter2D(const eng::Collision2D& collision) {
    // A fallen platform is not there for anyone until it is back.
    if (isFall) return;
    const eng::GameObject* other = collision.gameObject;
    if (!other || other->Layer() != eng::Layers::NameToLayer("Player")) return;
    // Later touches in the same countdown reset the timers below without repeating the creak.
    if (!isPrepareToFall) AudioController::PlaySound(SOUND_CREAK, CREAK_VOLUME, 1.0f);
    isPrepareToFall = true;
    timeToSpawn = lifeTime;
    timeToFall = fallTime;
}

void FallingPlatform::Update() {
    const float dt = eng::Time::deltaTime(services());
    if (isFall) {
        timeToSpawn -= dt;
        if (timeToSpawn > 0) return;
        if (!respawn) {
            gameObject()->GetWorld().Destroy(gameObject());
            return;
        }
        Return();
        return;
    }
    if (!isPrepareToFall) return;
    timeToFall -= dt;
    if (timeToFall <= 0) {
        Fall();
        return;
    }
    Shake();
}

void FallingPlatform::Shake() {
    eng::GameObject* v = view.Get();
    if (!v) return;
    shakePhase += eng::Time::deltaTime(services());
    // Runs from 0 to 1 over the countdown: with fallTime 2 and 0.5 left it is 0.75, so a shake of
    // 0.08 swings about 0.067 to each side. A fallTime of zero would divide by zero, hence the
    // fixed 1.
    const float nearing = fallTime > 0 ? 1 - std::fmax(timeToFall, 0.0f) / fallTime : 1;
    const float dx = shake * (0.35f + 0.65f * nearing) * std::sin(shakePhase * SHAKE_RATE);
    v->transform().SetLocalPosition(eng::Vec3{viewPos.x + dx, viewPos.y, viewPos.z});
}

void FallingPlatform::Fall() {
    isFall = true;
    // The last shake left the view off centre; it must fall in line with its body.
    if (eng::GameObject* v = view.Get()) v->transform().SetLocalPosition(viewPos);
    if (eng::Rigidbody2D* body = rigidbody.Get()) {
        body->SetBodyType(eng::RigidbodyType2D::Dynamic);
        body->SetUseAutoMass(false);
        body->SetMass(FALL_MASS);
    }
    gameObject()->SetLayer(eng::Layers::NameToLayer("Ignore Raycast"));
}

void FallingPlatform::Return() {
    transform().SetLocalPosition(startPos);
    transform().SetLocalRotation(startRotation);
    if (eng::Rigidbody2D* body = rigidbody.Get()) {
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
        body->SetBodyType(eng::RigidbodyType2D::Static);
        // The stored pose is local while the body takes world coordinates, so the transform is
        // restored first and read back here.
        body->SetPosition(transform().Position().XY());
        body->SetRotation(transform().Rotation());
    }
    gameObject()->SetLayer(eng::Layers::NameToLayer("Ground"));
    isFall = false;
    isPrepareToFall = false;
    shakePhase = 0;
}

} // namespace game
