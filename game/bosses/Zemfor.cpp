/*
 * Runs a boss as a state machine that goes from hidden through appearing, charging and throwing to
 * vanishing, and round again when StartCycle is called. Animation calls and two timers push it
 * forward, and Update makes the animation's calls itself when they are overdue. The forward steps
 * check the phase they expect, so a late or repeated call is dropped. While he lives, a change of
 * phase also resets phaseTime, which the timeouts and the glow both measure from. Death is final:
 * it stops the timers, and no later call brings him out or hides him.
 */
#include "game/bosses/Zemfor.h"

#include "game/actors/BaseBullet.h"
#include "game/actors/CombatReach.h"
#include "game/actors/Drubek.h"
#include "game/actors/Gorvan.h"
#include "game/actors/Marvik.h"
#include "game/audio/AudioController.h"
#include "game/bosses/BossReach.h"
#include "game/enemies/CloneExpolosion.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>

namespace game {

namespace {

void Sound(const char* name) {
    AudioController::PlaySound(name, Zemfor::SOUND_VOLUME, eng::Random::Effects().Range(0.95f, 1.05f));
}

} // namespace

eng::SpriteRenderer* Zemfor::SpriteRenderer() {
    if (!spriteRenderer) spriteRenderer = gameObject()->GetComponent<eng::SpriteRenderer>();
    return spriteRenderer.Get();
}

bool Zemfor::IsVisible() {
    eng::SpriteRenderer* look = SpriteRenderer();
    return look && look->eng::Component::Enabled();
}

void Zemfor::Start() {
    if (!isStart) StartUp();
}

// Reached from Start or StartCycle, whichever comes first. The isStart flag keeps the other from
// running it again, which would double his hit points twice: 100 must become 200, not 400.
void Zemfor::StartUp() {
    isStart = true;
    BaseEnemy::Start();
    if (BossReach::Stage() > 0)
        if (Enemy* record = EnemyRecord()) record->SetMaxHP(record->MaxHP() * 2);
    eng::Handle<Zemfor> self(this);
    chargeTimer = SimpleTimer(
        [self] {
            if (Zemfor* z = self.Get()) z->OnChargeEnd();
        },
        chargeTime);
    idleTimer = SimpleTimer(
        [self] {
            if (Zemfor* z = self.Get()) z->Disappear();
        },
        idleTime);
}

void Zemfor::Update() {
    BaseEnemy::Update();
    const float dt = eng::Time::deltaTime(services());
    phaseTime += dt;
    // The timers tick before the phase is examined: a callback that changes phase has already set
    // phaseTime to 0, so the timeout below counts from the new phase.
    chargeTimer.Update(dt);
    idleTimer.Update(dt);
    if (!IsAlive()) return;
    Glow(phaseTime);
    // The calls his animation data owes him; without them he goes on by himself.
    if (phaseTime < ANIMATION_TIMEOUT) return;
    // Charging has no case because chargeTimer ends it; the default charge of 5 s rightly outlasts
    // the 3 s timeout. Hidden waits for StartCycle.
    switch (phase) {
    case Phase::Appearing:
        OnSpawn();
        break;
    case Phase::Present:
        OnCharge();
        break;
    case Phase::Throwing:
        // A running idleTimer means the throw has been made and Disappear is already on its way.
        if (!idleTimer.IsActive()) OnShoot();
        break;
    case Phase::Vanishing:
        Hide();
        break;
    default:
        break;
    }
}

void Zemfor::SetPhysical(bool on) {
    // Looked up here: his level hides him before his own first frame has found his body.
    if (auto* rb = gameObject()->GetComponent<eng::Rigidbody2D>()) {
        rb->SetSimulated(on);
        // Old speed is dropped so that he does not drift off with it when he becomes solid again.
        if (!on) rb->SetVelocity({0, 0});
    }
}

void Zemfor::Play(const char* state) {
    if (eng::Animator* a = Animator(); a && a->HasState(state)) a->Play(state);
}

void Zemfor::Glow(float t) {
    eng::SpriteRenderer* heat = glow.Get();
    if (!heat) return;
    const bool on = phase == Phase::Charging && IsAlive();
    heat->SetEnabled(on);
    if (!on) return;
    // Brighter and faster as the throw nears.
    const float share = chargeTime > 0 ? std::fmin(1.0f, t / chargeTime) : 1.0f;
    const float pulse = 0.5f + 0.5f * std::sin(t * GLOW_RATE * (1 + share));
    eng::Color c = heat->GetColor();
    // With chargeTime 5, alpha is 0.35 at the start, swings between 0.45 and 0.675 at 2.5 s, and
    // between 0.55 and 1 at the end.
    c.a = 0.35f + 0.45f * share * pulse + 0.2f * share;
    heat->SetColor(c);
}

void Zemfor::StartCycle() {
    if (!isStart) StartUp();
    if (!IsAlive()) return;
    // Stopped first, so a charge or idle left from an earlier appearance cannot run out during
    // this one.
    chargeTimer.SetIsActive(false);
    idleTimer.SetIsActive(false);
    // He comes out facing the hero (his volley goes both ways whatever his facing).
    if (const eng::GameObject* hero = BossReach::Player(gameObject()->GetWorld())) {
        const bool heroOnTheRight = hero->transform().Position().x > transform().Position().x;
        if (heroOnTheRight != FacingRight()) Flip();
    }
    Play(STATE_SPAWN);
    SetPhysical(false);
    if (eng::SpriteRenderer* look = SpriteRenderer()) look->SetEnabled(true);
    SetIsActive(false);
    phase = Phase::Appearing;
    phaseTime = 0;
    Sound(SOUND_APPEAR);
}

void Zemfor::OnSpawn() {
    if (!IsAlive() || phase != Phase::Appearing) return;
    SetPhysical(true);
    SetIsActive(true);
    phase = Phase::Present;
    phaseTime = 0;
}

void Zemfor::OnCharge() {
    // Once per appearance: a second call from the clip (or after a hit) starts nothing.
    if (!IsAlive() || phase != Phase::Present) return;
    chargeTimer.Start(chargeTime);
    phase = Phase::Charging;
    phaseTime = 0;
    Sound(SOUND_CHARGE);
}

void Zemfor::OnChargeEnd() {
    if (!IsAlive() || phase != Phase::Charging) return;
    phase = Phase::Throwing;
    phaseTime = 0;
    Play(STATE_SHOOT);
}

void Zemfor::OnShoot() {
    // The active idleTimer doubles as the mark that this appearance's volley is thrown, so a
    // second call from the clip adds no fireballs.
    if (!IsAlive() || phase != Phase::Throwing || idleTimer.IsActive()) return;
    // Started before the template is checked: with no fireball to throw he still vanishes after
    // idleTime.
    idleTimer.Start(idleTime);
    std::shared_ptr<const eng::Template> pref = CombatReach::LoadTemplate(fireBallPref);
    if (!pref) {
        CombatReach::Warn(*this, "has no fireball to throw (fireBallPref \"" + fireBallPref + "\")");
        return;
    }
    Sound(SOUND_THROW);
    eng::World& world = gameObject()->GetWorld();
    for (const eng::Handle<eng::GameObject>& point : fireballPoints) {
        const eng::GameObject* p = point.Get();
        if (!p) continue;
        eng::GameObject* o = pref->Instantiate(world, p->transform().Position());
        BaseBullet* bullet = o ? o->GetComponent<BaseBullet>() : nullptr;
        if (!bullet) {
            CombatReach::Warn(*this, "its fireBallPref \"" + fireBallPref + "\" carries no bullet");
            if (o) world.Destroy(o);
            return;
        }
        const float angle = p->transform().Rotation();
        o->transform().SetRotation(angle);
        bullet->ignoreLayer = gameObject()->Layer();
        bullet->damager = gameObject();
        // The point's rotation is in degrees: 0 throws along +x, 90 along +y, 180 along -x.
        const float theta = angle * eng::DEG2RAD;
        bullet->SetDirection({std::cos(theta), std::sin(theta)});
    }
}

void Zemfor::Disappear() {
    // A hit while he is already vanishing is ignored here; restarting the clip and phaseTime would
    // put off Hide.
    if (!IsAlive() || phase == Phase::Hidden || phase == Phase::Vanishing) return;
    Play(STATE_DISAPPEAR);
    chargeTimer.SetIsActive(false);
    idleTimer.SetIsActive(false);
    SetPhysical(false);
    SetIsActive(false);
    phase = Phase::Vanishing;
    phaseTime = 0;
    Sound(SOUND_VANISH);
}

void Zemfor::Hide() {
    // Works from every phase except Dead, where hiding him would blank the death animation.
    if (phase == Phase::Dead) return;
    if (eng::SpriteRenderer* look = SpriteRenderer()) look->SetEnabled(false);
    SetPhysical(false);
    SetIsActive(false);
    chargeTimer.SetIsActive(false);
    idleTimer.SetIsActive(false);
    phase = Phase::Hidden;
    phaseTime = 0;
    // Must follow the phase change: Glow reads the phase, and outside Charging it switches the
    // heat sprite off.
    Glow(0);
}

bool Zemfor::OnDamage(std::int32_t damage, eng::Vec2 pos, eng::GameObject* damager) {
    // The cast truncates, so 7 becomes 1 and 4 becomes 0; even a blast cut to 0 sends him away
    // below.
    if (damager && damager->GetComponent<CloneExpolosion>())
        damage = static_cast<std::int32_t>(static_cast<float>(damage) * CLONE_SHARE);
    BaseEnemy::OnDamage(damage, pos, damager);
    // The killing hit has played "Death"; he does not vanish over it.
    if (IsAlive()) Disappear();
    return true;
}

void Zemfor::Enemy_OnDie() {
    BaseEnemy::Enemy_OnDie();
    chargeTimer.SetIsActive(false);
    idleTimer.SetIsActive(false);
    // Set before Glow so the heat goes out, and it bars a later Hide from the clip.
    phase = Phase::Dead;
    Glow(0);
    // The sprite may be off if he died while hidden; "Death" has to be seen.
    if (eng::SpriteRenderer* look = SpriteRenderer()) look->SetEnabled(true);
    Play(STATE_DEATH);
    const eng::World& world = gameObject()->GetWorld();
    // The three checks are independent: with two of the heroes in the world, both of their entries
    // are reached.
    if (world.FindObjectOfType<Marvik>()) BossReach::ReachOnce("DEFEAT_ZEMFOR_MARVIK");
    if (world.FindObjectOfType<Gorvan>()) BossReach::ReachOnce("DEFEAT_ZEMFOR_GORVAN");
    if (world.FindObjectOfType<Drubek>()) BossReach::ReachOnce("DEFEAT_ZEMFOR_DRUBEK");
}

} // namespace game
