/*
 * Walks the boss to and fro between his limits, with one hop per leg at a jump point and a bomb
 * thrown after a turn if the player is ahead. Update runs the clocks: timeToDrop while he holds
 * the bomb, timeToMove for a plain pause, waitTime for an expected call. OnJump, DropBomb and
 * OnBombBang continue a sequence from outside; `waiting` records which one is due, so stray hop
 * and throw calls are ignored and a missing call times out. isMove is what lets Walk move him, so
 * each path that stops him must lead to something that sets it again.
 */
#include "game/bosses/HerMajor.h"

#include "game/actors/CombatReach.h"
#include "game/actors/Gorvan.h"
#include "game/actors/Marvik.h"
#include "game/audio/AudioController.h"
#include "game/bosses/BossReach.h"
#include "game/enemies/Bomb.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

float X(const eng::GameObject* o) {
    return o->transform().Position().x;
}

} // namespace

// Finds the 45-degree throw from `from` that passes through `to`, with s giving the side. With g =
// -9.8 and a target 10 ahead at the same height, gap is 10 and r = sqrt(9.8 * 100 / 20) = 7, so
// the result is (7, 7), or (-7, 7) to the left. The two minimums keep the root's divisor above
// zero.
eng::Vec2 HerMajor::LobVelocity(eng::Vec2 from, eng::Vec2 to, float g, float s) {
    s = s < 0 ? -1.0f : 1.0f;
    // Along a 45-degree throw at (s r, r): y = x + g x^2 / (2 r^2), with x the distance ahead, so
    // r^2 = |g| x^2 / (2 (x - y)). Ahead by too little, or with the target on or above the line, there is
    // no such throw: the nearest sound one is taken instead.
    const float ahead = std::max(s * (to.x - from.x), MIN_AHEAD);
    const float gap = std::max(ahead - (to.y - from.y), MIN_GAP);
    const float r = std::sqrt(std::fabs(g) * ahead * ahead / (2 * gap));
    return {s * r, r};
}

void HerMajor::Start() {
    LimitEnemy::Start();
    // The base start may have switched him off; the rest of the setup is then skipped.
    if (!Enabled() || !gameObject()->ActiveInHierarchy()) return;
    if (!jumpPoint1 || !jumpPoint2) {
        CombatReach::SwitchOff(*this, "its jump points jumpPoint1 and jumpPoint2 are not both set");
        return;
    }
    if (!bombPoint) {
        CombatReach::SwitchOff(*this, "no bombPoint");
        return;
    }
    // Comes after the checks, so a boss switched off for a missing point keeps his hit points. In
    // a later stage 50 becomes 100.
    if (BossReach::Stage() > 0)
        if (Enemy* record = EnemyRecord()) record->SetMaxHP(record->MaxHP() * 2);
    // The first hop is at the right-hand point, whichever field holds it: with points at 3 and 8
    // he takes 8. FlipLimit swaps them afterwards.
    currentJumpPoint = X(jumpPoint1.Get()) > X(jumpPoint2.Get()) ? jumpPoint1 : jumpPoint2;
}

void HerMajor::OnDestroy() {
    // The mark is an object of its own in the world and would otherwise stay behind.
    RemoveMark();
}

void HerMajor::Update() {
    LimitEnemy::Update();
    const float dt = eng::Time::deltaTime(services());
    if (eng::Animator* a = Animator()) {
        a->SetBool(PARAM_IS_GROUND, Grounded());
        a->SetBool(PARAM_IS_MOVE, isMove);
    }
    if (timeToDrop > 0) {
        // The mark follows the character while he holds the bomb up: it shows where the throw will go.
        if (eng::GameObject* t = target.Get()) PlaceMark(t->transform().Position().XY());
        timeToDrop -= dt;
        if (timeToDrop <= 0) {
            timeToDrop = 0;
            Play(STATE_THROW_BOMB);
            WaitFor(Wait::Throw, ANIMATION_TIMEOUT);
        }
    }
    if (timeToMove > 0) {
        timeToMove -= dt;
        if (timeToMove <= 0) {
            timeToMove = 0;
            isMove = true;
        }
    }
    if (waiting != Wait::None) {
        waitTime -= dt;
        if (waitTime <= 0) {
            // The call he was waiting for never came.
            CombatReach::Warn(*this, "walks on: no call came from its animation or bomb in time");
            // Clearing the wait first makes a hop or throw call that still arrives late do
            // nothing.
            waiting = Wait::None;
            RemoveMark();
            Play(STATE_IDLE);
            isMove = true;
        }
    }
    Walk();
}

void HerMajor::Walk() {
    // The same input serves both checks below, so they look only at points in the direction he
    // walked this frame, even if Jump has just cleared isMove.
    const float input = isMove && IsActive() ? (FacingRight() ? 1.0f : -1.0f) : 0.0f;
    Move(input);
    const float x = transform().Position().x;
    // isJumped stays set until the next Flip; without it he would hop again on each frame spent
    // beyond the point.
    if (isMove && !isJumped) {
        if (eng::GameObject* point = currentJumpPoint.Get()) {
            const float px = X(point);
            if ((input > 0 && x > px) || (input < 0 && x < px)) Jump();
        }
    }
    if (eng::GameObject* limit = CurrentLimit()) {
        const float lx = X(limit);
        if ((input > 0 && x > lx) || (input < 0 && x < lx)) Flip();
    }
}

void HerMajor::Jump() {
    isJumped = true;
    isMove = false;
    Play(STATE_JUMP);
    // He stands still until the animation calls OnJump; the timeout covers a call that never
    // comes.
    WaitFor(Wait::Jump, ANIMATION_TIMEOUT);
}

void HerMajor::OnJump() {
    if (!IsAlive() || waiting != Wait::Jump) return;
    waiting = Wait::None;
    // Only the upward push is set here; the sideways movement comes from Walk once isMove is set
    // again.
    if (auto* rb = gameObject()->GetComponent<eng::Rigidbody2D>()) rb->SetVelocity({0, jumpPower});
    isMove = true;
}

void HerMajor::Flip() {
    LimitEnemy::Flip();
    if (!IsAlive()) return;
    isMove = false;
    isJumped = false;
    // A turn in the middle of a hop or a throw (a hit from behind) drops what he was waiting for.
    if (waiting == Wait::Jump) waiting = Wait::None;
    // A bomb in hand or in the air keeps its sequence, which sets him walking when it ends;
    // starting another here would overlap it.
    if (timeToDrop > 0 || waiting == Wait::Throw || waiting == Wait::Bang) return;
    // With nobody ahead to throw at, he pauses for the same time and then walks on.
    if (!GetBomb()) timeToMove = bombWaitTime;
}

void HerMajor::FlipLimit() {
    LimitEnemy::FlipLimit();
    currentJumpPoint = currentJumpPoint == jumpPoint1 ? jumpPoint2 : jumpPoint1;
}

// Starts a throw, or returns false with nothing started when there is no player or the player is
// behind him. Facing right at x = 5, a player at 4 is refused and one at exactly 5 accepted.
bool HerMajor::GetBomb() {
    // The player is kept between throws and looked up again only when the handle is empty.
    if (!target) target = BossReach::Player(gameObject()->GetWorld());
    eng::GameObject* t = target.Get();
    if (!t) return false;
    const float tx = X(t);
    const float x = transform().Position().x;
    if ((FacingRight() && tx < x) || (!FacingRight() && tx > x)) return false;
    Play(STATE_GET_BOMB);
    AudioController::PlaySound(SOUND_GET_BOMB, SOUND_VOLUME, eng::Random::Effects().Range(0.9f, 1.1f));
    timeToDrop = bombWaitTime;
    PlaceMark(t->transform().Position().XY());
    return true;
}

void HerMajor::DropBomb() {
    // Accepts the animation's call only while a throw is due, so a repeated call cannot produce a
    // second bomb.
    if (!IsAlive() || waiting != Wait::Throw) return;
    waiting = Wait::None;
    eng::GameObject* point = bombPoint.Get();
    std::shared_ptr<const eng::Template> pref = CombatReach::LoadTemplate(bombPref);
    if (!point || !pref) {
        CombatReach::Warn(*this, "has no bomb to throw (bombPref \"" + bombPref + "\")");
        // Both failure paths undo the throw and set him walking, since no bang will come to do it.
        RemoveMark();
        Play(STATE_IDLE);
        isMove = true;
        return;
    }
    eng::GameObject* o = pref->Instantiate(gameObject()->GetWorld(), point->transform().Position());
    Bomb* thrown = o ? o->GetComponent<Bomb>() : nullptr;
    if (!thrown) {
        CombatReach::Warn(*this, "its bombPref \"" + bombPref + "\" carries no Bomb");
        if (o) gameObject()->GetWorld().Destroy(o);
        RemoveMark();
        Play(STATE_IDLE);
        isMove = true;
        return;
    }
    o->transform().SetRotation(point->transform().Rotation());
    // Must be set before GetBombVel, which reads this bomb's gravity scale to work out the arc.
    bomb = thrown;
    // The bomb may go off after he is gone, so the callback goes through a handle.
    eng::Handle<HerMajor> self(this);
    thrown->OnBangEvent.Add([self] {
        if (HerMajor* h = self.Get()) h->OnBombBang();
    });
    if (auto* rb = o->GetComponent<eng::Rigidbody2D>()) rb->SetVelocity(GetBombVel());
    // The mark's last move: it now stays at the spot the throw was aimed at while the player runs
    // on.
    if (eng::GameObject* t = target.Get()) PlaceMark(t->transform().Position().XY());
    AudioController::PlaySound(SOUND_THROW, SOUND_VOLUME, eng::Random::Effects().Range(0.9f, 1.1f));
    // The wait outlasts the bomb's own longest life, so the timeout does not cut in on a normal
    // bang.
    WaitFor(Wait::Bang, thrown->maxLifeTime + BANG_GRACE);
}

eng::Vec2 HerMajor::GetBombVel() const {
    const eng::Vec2 from = bombPoint ? bombPoint->transform().Position().XY() : transform().Position().XY();
    const eng::GameObject* t = target.Get();
    // Without a target the bomb aims at its own start, and the minimum distance in LobVelocity
    // turns that into a short throw ahead.
    const eng::Vec2 to = t ? t->transform().Position().XY() : from;
    float g = eng::Physics2D::Gravity(services()).y;
    if (const Bomb* b = bomb.Get())
        if (auto* rb = b->gameObject()->GetComponent<eng::Rigidbody2D>()) g *= rb->GravityScale();
    return LobVelocity(from, to, g, FacingRight() ? 1.0f : -1.0f);
}

void HerMajor::OnBombBang() {
    bomb.Reset();
    RemoveMark();
    // A bomb still in the air when he dies ends here: the mark goes, but he must not return to
    // idle or walk.
    if (!IsAlive()) return;
    if (waiting == Wait::Bang) waiting = Wait::None;
    Play(STATE_IDLE);
    isMove = true;
}

void HerMajor::Enemy_OnDie() {
    LimitEnemy::Enemy_OnDie();
    // Every clock and wait is cleared, or Update would go on to throw or walk after his death.
    timeToDrop = 0;
    timeToMove = 0;
    waiting = Wait::None;
    isMove = false;
    RemoveMark();
    Play(STATE_DEATH);
    const eng::World& world = gameObject()->GetWorld();
    // The two checks are independent: with both in the world, both keys are reported.
    if (world.FindObjectOfType<Marvik>()) BossReach::ReachOnce("DEFEAT_HANS_MARVIK");
    if (world.FindObjectOfType<Gorvan>()) BossReach::ReachOnce("DEFEAT_HANS_GORVAN");
}

void HerMajor::Play(const char* state) const {
    // A state the animator lacks is skipped; if a hop or throw depended on it, the wait's timeout
    // moves him on.
    if (eng::Animator* a = Animator(); a && a->HasState(state)) a->Play(state);
}

void HerMajor::WaitFor(Wait what, float seconds) {
    // There is one slot, so a new wait replaces the last one and its remaining time.
    waiting = what;
    waitTime = seconds;
}

void HerMajor::PlaceMark(eng::Vec2 at) {
    if (landingMarkPref.empty()) return;
    // Creates the mark on the first call and only moves it afterwards, so there is one at a time;
    // an empty landingMarkPref means no mark at all.
    if (!landingMark) {
        std::shared_ptr<const eng::Template> pref = CombatReach::LoadTemplate(landingMarkPref);
        if (!pref) return;
        landingMark = pref->Instantiate(gameObject()->GetWorld(), eng::Vec3{at.x, at.y, 0});
        return;
    }
    landingMark->transform().SetPosition(eng::Vec3{at.x, at.y, 0});
}

void HerMajor::RemoveMark() {
    // Can be called with no mark present, which lets every ending path call it without checking.
    if (eng::GameObject* m = landingMark.Get()) gameObject()->GetWorld().Destroy(m);
    landingMark.Reset();
}

} // namespace game
