/*
 * Switches the character between awake and asleep, and every frame keeps up his cooldown, animator
 * flag and airborne drift. SetSleep alone flips isSleep, and it changes the collider, the rotation
 * freeze, invulnerability and activity along with it. Start has to save the awake collider before
 * the first sleep, because waking restores it from there.
 */
#include "game/actors/Drubek.h"

#include "game/actors/AbilityReach.h"
#include "game/actors/CombatReach.h"
#include "game/audio/AudioController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace game {

void Drubek::Start() {
    PlayerController::Start();
    box = gameObject()->GetComponent<eng::BoxCollider2D>();
    if (eng::BoxCollider2D* b = box.Get()) {
        awakeOffset = b->Offset();
        awakeSize = b->Size();
    } else {
        CombatReach::Warn(*this, "no box collider; sleeping does not lay him flat");
    }
    if (!playerSO) return;
    // The factor divides: 3 s becomes 2 s with a factor of 1.5. Without a factor the template's
    // cooldown stands.
    if (const std::optional<float> factor = AbilityReach::Factor(playerSO->name)) sleepCooldown /= *factor;
}

bool Drubek::IsAlive() {
    game::Player* p = Player();
    return p && p->IsAlive();
}

void Drubek::Update() {
    PlayerController::Update();
    // The press is asked for first so that fireHeld follows the button on every frame; placed
    // after the other tests, it would be skipped whenever one of them failed.
    if (AbilityReach::AttackPressedOnce(fireHeld) && IsAlive() && !CombatReach::IsGamePaused() &&
        CombatReach::ListenerIsPlayer() && sleepCooldownTime == 0)
        SetSleep(!isSleep);
    if (sleepCooldownTime > 0)
        sleepCooldownTime = std::max(0.0f, sleepCooldownTime - eng::Time::deltaTime(services()));
    ReportCooldown();
    if (eng::Animator* a = GetAnimator()) a->SetBool(PARAM_IS_SLEEP, isSleep);
    if (isSleep) {
        sleepTime += eng::Time::deltaTime(services());
        if (Grounded()) {
            // Landing ends the drift for this sleep, so rolling off a ledge later does not start
            // it again.
            lastInput = 0;
            return;
        }
        // The character's step moved him with 0 (a sleeper is not active); this keeps the drift.
        Move(lastInput);
    }
    if (Grounded() || sleepTime > DRIFT_TIME) lastInput = 0;
}

bool Drubek::CastsHitGround() const {
    const eng::BoxCollider2D* b = box.Get();
    if (!isSleep || !b) return PlayerController::CastsHitGround();
    const float angle = transform().Rotation() * eng::DEG2RAD;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const eng::Vec2 offset = b->Offset();
    const eng::Vec2 self = transform().Position().XY();
    // The collider's offset turns with the body, so the middle is found by rotating it by the same
    // angle.
    const eng::Vec2 middle{self.x + offset.x * c - offset.y * s, self.y + offset.x * s + offset.y * c};
    const eng::Vec2 size = b->Size();
    // Half the height of the turned box, plus the reach: lying flat 0.45 / 2 + 0.1 = 0.325, on his
    // side 1.38 / 2 + 0.1 = 0.79.
    const float below = std::fabs(size.x * s) / 2 + std::fabs(size.y * c) / 2 + SLEEP_GROUND_REACH;
    const unsigned mask = eng::Layers::Mask("Ground", "Movable");
    for (const float dx : {0.0f, -groundCheckRange, groundCheckRange}) {
        const eng::Vec2 from{middle.x + dx, middle.y};
        if (eng::Physics2D::Linecast(services(), from, {from.x, middle.y - below}, mask)) return true;
    }
    return false;
}

void Drubek::ReportCooldown() {
    IUIPlayer* display = UIPlayer();
    if (!display) return;
    // With 1 s of 3 s left this shows about 0.67; a cooldown of 0 or less shows ready and avoids
    // the division.
    display->SetCooldown(sleepCooldown <= 0 ? 1 : (sleepCooldown - sleepCooldownTime) / sleepCooldown);
}

void Drubek::SetSleep(bool sleep) {
    if (sleep) abilityUsed = true;
    SetIsActive(!sleep);
    isSleep = sleep;
    if (game::Player* p = Player()) p->SetIvulnerability(sleep, -1);
    if (eng::SpriteRenderer* s = Sprite()) s->SetColor(eng::Color::White());
    AbilityReach::ReportDrubekSleep(sleep, gameObject());
    eng::BoxCollider2D* b = box.Get();
    eng::Rigidbody2D* rb = Body();
    if (sleep) {
        sleepTime = 0;
        lastInput = AbilityReach::HeldDirection();
        AudioController::PlaySound(SOUND_SNORE, 0.5f, eng::Random::Effects().Range(0.9f, 1.1f));
        if (b) {
            b->SetOffset(SLEEP_OFFSET);
            b->SetSize(SLEEP_SIZE);
        }
        if (rb) rb->SetFreezeRotation(false);
    } else {
        // The cooldown runs from waking, so the length of the sleep does not count towards it.
        sleepCooldownTime = sleepCooldown;
        if (b) {
            b->SetOffset(awakeOffset);
            b->SetSize(awakeSize);
        }
        if (rb) {
            // Angle and spin are cleared before the freeze, which would otherwise hold him at
            // whatever angle he had rolled to.
            rb->SetRotation(0);
            rb->SetAngularVelocity(0);
            rb->SetFreezeRotation(true);
        }
        transform().SetRotation(0);
    }
}

void Drubek::Jump() {
    if (isSleep && IsAlive()) SetSleep(false);
    PlayerController::Jump();
}

} // namespace game
