/*
 * Launches dynamic bodies that enter its trigger. One entry clears the body's velocity, applies
 * the impulse, plays the animation and sound, and gives a character its double jump back.
 */
#include "game/objects/Trampoline.h"

#include "game/actors/PlayerController.h"
#include "game/audio/AudioController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"

namespace game {

void Trampoline::OnTriggerEnter2D(eng::Collider2D* other) {
    eng::Rigidbody2D* body = other ? other->AttachedRigidbody() : nullptr;
    // Only what falls under gravity is flung: bullets and platforms moved by hand are not.
    if (!body || body->BodyType() != eng::RigidbodyType2D::Dynamic) return;
    const long long step = eng::Time::frameCount(services());
    // Both must match: another body in the same frame is still flung, and so is the same body when
    // it returns in a later one.
    if (lastBody.Get() == body && lastStep == step) return;
    lastBody = eng::Handle<eng::Rigidbody2D>(body);
    lastStep = step;

    // Has to come before the impulse, which adds to the current velocity: a fast fall would
    // otherwise eat into the launch.
    body->SetVelocity({0, 0});
    body->AddForce(power, eng::ForceMode2D::Impulse);
    if (auto* animator = gameObject()->GetComponent<eng::Animator>();
        animator && animator->HasState(STATE_ACTIVATE))
        animator->Play(STATE_ACTIVATE);
    AudioController::PlaySoundRnd(SOUND, SOUND_VARIANTS, SOUND_VOLUME,
                                  eng::Random::Effects().Range(0.5f, 1.5f));
    if (auto* character = body->gameObject()->GetComponent<PlayerController>())
        character->RestoreDoubleJump();
}

} // namespace game
