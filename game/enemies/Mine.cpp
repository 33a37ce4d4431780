/*
 * Runs a one-shot fuse: a detection starts the countdown in time, Update runs it down, and Explode
 * spawns the effect, destroys the object and plays the bang. The time field doubles as the armed
 * flag.
 */
#include "game/enemies/Mine.h"

#include "game/actors/ActorTime.h"
#include "game/actors/CombatReach.h"
#include "game/audio/AudioController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace game {

void Mine::Start() {
    animator = gameObject()->GetComponent<eng::Animator>();
    explosion = CombatReach::LoadTemplate(ExplosionPref);
    if (!explosion) CombatReach::Warn(*this, "no explosion \"" + ExplosionPref + "\"; it only bangs");
}

void Mine::OnDetect(PlayerDetector* /*sender*/, eng::Transform* /*target*/) {
    // Detectors report every frame, so both tests are needed: a running fuse is not restarted, and
    // a mine that has gone off but exists until the frame ends is not armed again.
    if (time == 0 && !exploded) Activate();
}

void Mine::Activate() {
    if (eng::Animator* a = animator.Get()) a->Play(STATE_ACTIVATED);
    // A fuse of 0 or less from the data still goes off, on the next frame.
    time = timerTime > 0 ? timerTime : ActorTime::CRUMB;
}

void Mine::Update() {
    if (time <= 0) return;
    time -= eng::Time::deltaTime(services());
    if (!ActorTime::IsOver(time)) return;
    // Cleared before exploding, so the mine counts as disarmed and Beep falls silent.
    time = 0;
    Explode();
}

void Mine::Explode() {
    exploded = true;
    if (explosion)
        if (eng::GameObject* fx = explosion->Instantiate(gameObject()->GetWorld(), transform().Position()))
            fx->transform().SetRotation(transform().Rotation());
    gameObject()->GetWorld().Destroy(gameObject());
    AudioController::PlaySoundRnd(SOUND_BANG, SOUND_BANG_VARIANTS, SOUND_VOLUME,
                                  eng::Random::Effects().Range(0.75f, 1.25f));
}

void Mine::Beep() {
    if (IsArmed()) AudioController::PlaySound(SOUND_BEEP, BEEP_VOLUME, 1.0f);
}

} // namespace game
