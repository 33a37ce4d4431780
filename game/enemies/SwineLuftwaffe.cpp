/*
 * Flies a bomber back and forth between the two ends of a box path, dives when its path detector
 * reports a character and drops bombs when its drop detector does. Start resolves the parts and
 * turns the box into limit1, limit2 and pathAngle; after that Update winds up, flies or counts the
 * fall, with isRush marking a dive. Death starts a fall that ends in Crash or at a time limit,
 * while touching a damageable body leads to Suicide instead.
 */
#include "game/enemies/SwineLuftwaffe.h"

#include "game/actors/CombatReach.h"
#include "game/actors/DamageTarget.h"
#include "game/actors/HitFlash.h"
#include "game/audio/AudioController.h"
#include "game/core/ResDB.h"
#include "game/enemies/DropController.h"
#include "game/enemies/PlayerDetector.h"
#include "game/enemies/RocketBomb.h"

#include "engine/anim/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

namespace game {

namespace {

// Positions closer than this count as the same (the end of a path is reached).
constexpr float ARRIVED = 1e-3f;

// Gives the unsigned angle between two directions, 0 to 180. The remainder lies between -360 and
// 360, so one correction is enough: from -170 to 90 is 260, which becomes -100 and returns 100.
float ShortestAngle(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return std::fabs(d);
}

// Depth is left out, so a character at another z is still compared by its place in the level's
// plane.
float Distance(eng::Vec3 a, eng::Vec3 b) {
    return eng::Vec2::Distance(a.XY(), b.XY());
}

void PlayBang() {
    AudioController::PlaySoundRnd(SwineLuftwaffe::SOUND_BANG, SwineLuftwaffe::SOUND_BANG_VARIANTS,
                                  SwineLuftwaffe::SOUND_VOLUME, eng::Random::Effects().Range(0.75f, 1.25f));
}

} // namespace

// Finds what the bomber cannot fly without. On false it has already switched itself off and Start
// must stop; a missing explosion just warns, since Suicide tests for it.
bool SwineLuftwaffe::SetUp() {
    eng::GameObject* parent = gameObject()->Parent();
    // The container's own path, when the template leaves the fields to it.
    if (!pathCollider && parent) pathCollider = parent->GetComponent<eng::BoxCollider2D>();
    // Finding no detector is not an error: OnDetect then never sets pathTarget, so the bomber
    // soars without diving.
    if (!pathDetector && parent) pathDetector = parent->GetComponent<PlayerDetector>();
    if (!pathCollider) {
        CombatReach::SwitchOff(*this, "no flight path (pathCollider)");
        return false;
    }
    dropController = gameObject()->GetComponent<DropController>();
    if (!dropController) {
        CombatReach::SwitchOff(*this, "no bomb bay (a DropController on its own object)");
        return false;
    }
    rocket = CombatReach::LoadTemplate(RocketPref);
    if (!rocket) {
        CombatReach::SwitchOff(*this, "no rocket template \"" + RocketPref + "\"");
        return false;
    }
    if (!damageEnemySO) {
        CombatReach::SwitchOff(*this, "no damageEnemySO");
        return false;
    }
    explosion = CombatReach::LoadTemplate(ExplosionPref);
    if (!explosion)
        CombatReach::Warn(*this, "no explosion \"" + ExplosionPref + "\"; its suicide only bangs");
    return true;
}

void SwineLuftwaffe::Start() {
    BaseFacingController::Start();
    // A negative scale means the object already faces left, so the facing and soarDir are brought
    // in line before any Flip.
    if (transform().LocalScale().x < 0) {
        SetFacingRight(false);
        soarDir = -soarDir;
    }
    // Allowed for the starting turn below; the path's angle settles it for good further down.
    isFlipable = true;
    if (isStartingLeft) Flip();
    // Stopping here leaves enemy null, which Update, OnDamage, Kill and OnTriggerEnter2D all test.
    if (!SetUp()) return;

    // The path's ends: the midpoints of the box's short sides, in the world.
    const eng::BoxCollider2D& box = *pathCollider;
    const eng::Vec2 offset = box.Offset();
    const eng::Vec2 half = box.Size() * 0.5f;
    const eng::Transform& boxAt = box.transform();
    const eng::Vec2 left = boxAt.TransformPoint({offset.x - half.x, offset.y});
    const eng::Vec2 right = boxAt.TransformPoint({offset.x + half.x, offset.y});
    const float z = transform().Position().z;
    limit1 = eng::Vec3{left, z};
    limit2 = eng::Vec3{right, z};
    // limit1 is the end with the smaller x, also when the container is mirrored, so d.x below is
    // not negative.
    if (limit2.x < limit1.x) std::swap(limit1, limit2);

    eng::Vec3 d = limit2 - limit1;
    // A level path is level: rounding must not turn it into -180 degrees (upside down in a dive).
    if (std::fabs(d.y) < 1e-4f * std::fabs(d.x)) d.y = 0;
    // atan2 gives -90 to 90 here, and a positive angle is turned by half a circle, so pathAngle
    // ends above -180 and at most 0. A path rising to the right at 30 degrees becomes -150; one
    // falling at 30 stays -30.
    pathAngle = std::atan2(d.y, d.x) * eng::RAD2DEG;
    if (pathAngle > 0) pathAngle -= 180;
    // A steep path locks the facing. With angleOffFlip at 20, a pathAngle of -80 is 10 degrees
    // from vertical and locks it, while -45 is 45 away and does not.
    if (angleOffFlip >= ShortestAngle(pathAngle, 90) || angleOffFlip >= ShortestAngle(pathAngle, -90))
        isFlipable = false;

    enemy = std::make_unique<game::Enemy>(*damageEnemySO);
    // The callback holds a handle rather than this, so a death raised after the bomber is gone
    // finds nothing to call.
    eng::Handle<SwineLuftwaffe> self(this);
    enemy->OnDie.Add([self] {
        if (SwineLuftwaffe* s = self.Get()) s->Enemy_OnDie();
    });
    animator = gameObject()->GetComponent<eng::Animator>();

    isSoar = true;
    // Flip negates soarDir as well, so a bomber free to turn starts with one that is not negative;
    // a locked one keeps its sign.
    if (soarDir < 0 && isFlipable) Flip();
    SwitchRush(false);
}

// The direction of flight reverses even when the facing is locked, since a steep path is still
// flown both ways.
void SwineLuftwaffe::Flip() {
    if (isFlipable) BaseFacingController::Flip();
    soarDir = -soarDir;
}

// Sets the speed, rotation and animation of a dive or of level flight. isRush itself is left to
// the callers, which change it beforehand.
void SwineLuftwaffe::SwitchRush(bool rush) {
    if (rush) {
        SetSpeed(rushSpeed);
        // The angle is the same whichever end the dive goes to; the facing tells the two apart.
        transform().SetRotation(pathAngle);
        if (!isFlipable) FaceForRush();
    } else {
        // A locked bomber may have been turned for the dive, so it gets its starting facing back.
        // The base Flip is called directly because soarDir must not change here.
        if (!isFlipable && FacingRight() == isStartingLeft) BaseFacingController::Flip();
        SetSpeed(soarSpeed);
        transform().SetRotation(0);
    }
    if (eng::Animator* a = animator.Get()) a->SetBool(PARAM_IS_RUSH, rush);
}

void SwineLuftwaffe::FaceForRush() {
    // On a near-vertical path it faces right going down and left going up.
    const bool above = FlyingTo().y > transform().Position().y;
    if ((above && FacingRight()) || (!above && !FacingRight())) BaseFacingController::Flip();
}

void SwineLuftwaffe::Update() {
    // Physics moves the falling body; this counts the seconds, so one that never lands is still
    // removed.
    if (falling && !crashed) {
        fallTime += eng::Time::deltaTime(services());
        if (fallTime > MAX_FALL_TIME) gameObject()->GetWorld().Destroy(gameObject());
        return;
    }
    if (!enemy || falling || crashed) return;
    if (windUpLeft > 0) {
        // Hanging in the air before the dive; the character may still leave the path.
        windUpLeft -= eng::Time::deltaTime(services());
        if (!pathTarget) {
            windUpLeft = 0;
            if (eng::Animator* a = animator.Get()) a->SetBool(PARAM_IS_WIND_UP, false);
        } else if (windUpLeft <= 0) {
            windUpLeft = 0;
            if (eng::Animator* a = animator.Get()) a->SetBool(PARAM_IS_WIND_UP, false);
            Rush();
        }
    } else if (isSoar) {
        Soar();
    }
    // Also reached in the frame a wind-up ends, but then either Rush has set isRush or pathTarget
    // is gone, so a second wind-up cannot start at once. A windUpTime of 0 or less dives
    // immediately.
    if (pathTarget && !isRush && windUpLeft <= 0) {
        if (windUpTime > 0) {
            windUpLeft = windUpTime;
            if (eng::Animator* a = animator.Get()) a->SetBool(PARAM_IS_WIND_UP, true);
            AudioController::PlaySound(SOUND_WIND_UP, WIND_UP_VOLUME,
                                       eng::Random::Effects().Range(0.9f, 1.1f));
        } else {
            Rush();
        }
    }
    // Bombs can fall in level flight and during the wind-up, but not in a dive.
    if (dropTarget && !isRush) TryDrop();
    PlaceShadow();
}

// Flies one step towards the current end, in a dive as well as in level flight.
void SwineLuftwaffe::Soar() {
    const eng::Vec3 at = transform().Position();
    const eng::Vec3 to = FlyingTo();
    const float dist = Distance(at, to);
    const float step = Speed() * eng::Time::deltaTime(services());
    // The last step is cut to land exactly on the end: at speed 5 and 0.02 s the step is 0.1, so
    // 0.07 away arrives now. With a speed that is not negative, this branch also takes a distance
    // of 0, which the division below could not.
    if (dist <= step) {
        transform().SetPosition(eng::Vec3{to.x, to.y, at.z});
    } else {
        const eng::Vec3 dir = (to - at) * (1.0f / dist);
        transform().SetPosition(eng::Vec3{at.x + dir.x * step, at.y + dir.y * step, at.z});
    }
    // Arriving turns the bomber round and ends a dive. If pathTarget is still set, Update can
    // begin the next wind-up or dive in this same frame.
    if (Distance(transform().Position(), to) <= ARRIVED) {
        Flip();
        if (isRush) {
            isRush = false;
            SwitchRush(false);
        }
    }
}

void SwineLuftwaffe::Rush() {
    const eng::GameObject* target = pathTarget.Get();
    if (!target) return;
    isRush = true;
    const eng::Vec3 at = transform().Position();
    // Chooses the end on the target's side of the bomber. With limits at x 0 and 20 and the bomber
    // at 12, a target at 5 is nearer to limit1 than the bomber is, so it dives to limit1; one at
    // 15 sends it to limit2.
    const bool toLimit1 = Distance(limit1, target->transform().Position()) < Distance(limit1, at);
    const eng::Vec3 end = toLimit1 ? limit1 : limit2;
    // The turn must come before SwitchRush, because FaceForRush reads FlyingTo to tell a climb
    // from a descent.
    if (!(end == FlyingTo())) Flip();
    SwitchRush(true);
}

void SwineLuftwaffe::TryDrop() {
    DropController* bay = dropController.Get();
    if (!bay || !bay->IsReady()) return;
    if (bay->Drop({0, 0}))
        if (eng::Animator* a = animator.Get()) a->Play(STATE_DROP);
}

void SwineLuftwaffe::OnDetect(PlayerDetector* sender, eng::Transform* target) {
    if (!target) return;
    // Two detectors report here and the sender tells them apart. Null is ruled out first, or it
    // would match a detector that is not set.
    if (sender && sender == dropDetector.Get())
        dropTarget = target->gameObject();
    else if (sender && sender == pathDetector.Get())
        pathTarget = target->gameObject();
}

void SwineLuftwaffe::OnDetectExit(PlayerDetector* sender) {
    if (sender && sender == dropDetector.Get())
        dropTarget = nullptr;
    else if (sender && sender == pathDetector.Get())
        pathTarget = nullptr;
}

bool SwineLuftwaffe::OnDamage(std::int32_t damage, eng::Vec2 /*pos*/, eng::GameObject* /*damager*/) {
    // This may run Enemy_OnDie before it returns; the blood and the flash follow either way.
    if (enemy) enemy->Hit(damage);
    SpawnBlood();
    HitFlash::On(*gameObject());
    return true;
}

void SwineLuftwaffe::Kill() {
    if (enemy) enemy->Die();
}

void SwineLuftwaffe::SpawnBlood() const {
    ResDB::Spawn(ResDB::BLOOD, transform().Position(), gameObject()->Parent());
}

void SwineLuftwaffe::Enemy_OnDie() {
    // A repeated death is ignored, and a bomber already lost to Suicide scatters no rockets.
    if (falling || gone) return;
    falling = true;
    isSoar = false;
    isRush = false;
    windUpLeft = 0;
    pathTarget = nullptr;
    dropTarget = nullptr;
    if (eng::Animator* a = animator.Get()) a->Play(STATE_DEATH);
    if (eng::Transform* c = transform().Find(CHILD_COLLIDER)) c->gameObject()->SetActive(true);
    // The fall needs a dynamic body: gravity brings it down, and OnCollisionEnter2D turns the
    // landing into Crash.
    if (eng::Rigidbody2D* b = Body()) b->SetBodyType(eng::RigidbodyType2D::Dynamic);
    if (rocket) {
        const eng::Vec3 at = transform().Position();
        for (int dir : {-1, 1}) {
            eng::GameObject* r = rocket->Instantiate(gameObject()->GetWorld(), at);
            if (!r) continue;
            // SetDir replaces this with a random heading, so the copied rotation lasts just on a
            // template without a RocketBomb.
            r->transform().SetRotation(transform().Rotation());
            if (auto* rb = r->GetComponent<RocketBomb>())
                rb->SetDir(dir, RocketBomb::ROTATE_POWER, RocketBomb::ACCEL_POWER);
        }
    }
    SpawnBlood();
    // Update returns before PlaceShadow during the fall, so the shadow would otherwise stay where
    // it was last put.
    if (eng::GameObject* s = shadow.Get()) s->SetActive(false);
}

void SwineLuftwaffe::OnCollisionEnter2D(const eng::Collision2D& /*collision*/) {
    // Contacts before the fall mean nothing, and crashed lets the first landing alone count.
    if (falling && !crashed) Crash();
}

void SwineLuftwaffe::Crash() {
    crashed = true;
    if (eng::Animator* a = animator.Get()) a->Play(STATE_DEAD);
    // The eyes go; a detector on the container (the path's) goes alone, since the wreck stays in it.
    eng::World& world = gameObject()->GetWorld();
    for (PlayerDetector* d : {pathDetector.Get(), dropDetector.Get()}) {
        if (!d) continue;
        // Destroying the object of a detector above the bomber would take the wreck with it, so
        // there just the component goes.
        if (transform().IsChildOf(&d->transform()))
            world.Destroy(static_cast<eng::Component*>(d));
        else
            world.Destroy(d->gameObject());
    }
    if (DropController* bay = dropController.Get()) bay->SetEnabled(false);
    for (eng::Collider2D* c : gameObject()->GetComponentsInChildren<eng::Collider2D>(true))
        c->SetEnabled(false);
    // Without its colliders the body would fall through the ground: the wreck stays where it crashed.
    if (eng::Rigidbody2D* b = Body()) b->SetSimulated(false);
    PlayBang();
    SetEnabled(false);
}

void SwineLuftwaffe::OnTriggerEnter2D(eng::Collider2D* other) {
    // falling is not among these tests: a bomber on its way down still blows up on a body it
    // touches.
    if (gone || crashed || !Enabled() || !enemy) return;
    eng::GameObject* touched = DamageTarget::BodyObject(other);
    // The bomber takes damage itself, so without the second test its own body could set it off.
    if (!touched || touched == gameObject()) return;
    if (DamageTarget::Listener(touched)) Suicide();
}

void SwineLuftwaffe::Suicide() {
    // Set first, so further contacts or a death reported before the object disappears do nothing.
    gone = true;
    PlayBang();
    eng::World& world = gameObject()->GetWorld();
    if (explosion)
        if (eng::GameObject* fx = explosion->Instantiate(world, transform().Position()))
            fx->transform().SetRotation(transform().Rotation());
    // Its container goes with it (the path, the shadow); a bomber placed straight in a level goes alone.
    eng::GameObject* parent = gameObject()->Parent();
    const eng::BoxCollider2D* path = pathCollider.Get();
    // The parent counts as its container when the path's box sits on it, which is where SetUp
    // looks by default.
    const bool ownContainer = parent && path && path->gameObject() == parent;
    world.Destroy(ownContainer ? parent : gameObject());
}

void SwineLuftwaffe::PlaceShadow() {
    eng::GameObject* s = shadow.Get();
    if (!s) return;
    const eng::Vec2 from = transform().Position().XY();
    const eng::RaycastHit2D hit = eng::Physics2D::Linecast(services(), from, {from.x, from.y - SHADOW_RANGE},
                                                           eng::Layers::Mask("Ground", "Movable"));
    // With no ground within SHADOW_RANGE below, the shadow is hidden, and it returns once the line
    // hits again. Its rotation is reset so that it stays level while the bomber tilts in a dive.
    s->SetActive(static_cast<bool>(hit));
    if (hit) {
        s->transform().SetPosition(eng::Vec2{hit.point.x, hit.point.y});
        s->transform().SetRotation(0);
    }
}

} // namespace game
