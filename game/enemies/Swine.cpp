/*
 * Layers a shock and a charge over the limit patrol, held in isShock and isRun and carried out
 * through the speed. The base update moves and turns it, a target in front starts the shock, the
 * shockTime countdown leads into the charge, and a turn brings back the walk. The detector
 * callbacks just set or clear target; the decision waits for Update.
 */
#include "game/enemies/Swine.h"

#include "game/actors/CombatReach.h"
#include "game/audio/AudioController.h"
#include "game/enemies/PlayerDetector.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"

namespace game {

void Swine::Start() {
    if (!playerDetector) {
        CombatReach::SwitchOff(*this, "no playerDetector");
        return;
    }
    if (!PlaceLimits()) {
        CombatReach::SwitchOff(*this, "its playerDetector has no box to take the patrol limits from");
        return;
    }
    started = true; // from here on its limits exist and go with it
    LimitMoveEnemy::Start();
    Walk();
}

bool Swine::PlaceLimits() {
    PlayerDetector* detector = playerDetector.Get();
    auto* box = detector->gameObject()->GetComponent<eng::BoxCollider2D>();
    if (!box) return false;
    const eng::Vec2 offset = box->Offset();
    const float half = box->Size().x / 2;
    const eng::Transform& space = detector->transform();
    // For a detector at x 10, unscaled, with a centred box 8 wide, the edges are 6 and 14 and the
    // patrol turns at 7.05 and 12.95.
    const eng::Vec2 a = space.TransformPoint({offset.x - half, offset.y});
    const eng::Vec2 b = space.TransformPoint({offset.x + half, offset.y});
    // A mirrored swine has its box's left edge on the right: limit1 is the one on the left either way.
    const eng::Vec2 left = a.x <= b.x ? a : b;
    const eng::Vec2 right = a.x <= b.x ? b : a;
    eng::World& world = gameObject()->GetWorld();
    eng::GameObject* parent = gameObject()->Parent();
    const float z = transform().Position().z;
    // Both limits are made siblings of the swine, because children would be carried along as it
    // walks.
    eng::GameObject* l1 = world.CreateObject(gameObject()->Name() + " limit1", parent);
    l1->transform().SetPosition(eng::Vec3{left.x + LIMIT_INSET, left.y, z});
    eng::GameObject* l2 = world.CreateObject(gameObject()->Name() + " limit2", parent);
    l2->transform().SetPosition(eng::Vec3{right.x - LIMIT_INSET, right.y, z});
    limit1 = l1;
    limit2 = l2;
    return true;
}

void Swine::OnDestroy() {
    // Without this flag limit1 and limit2 are not objects made here, so they are left alone.
    if (!started) return;
    eng::World& world = gameObject()->GetWorld();
    if (eng::GameObject* l = limit1.Get()) world.Destroy(l);
    if (eng::GameObject* l = limit2.Get()) world.Destroy(l);
}

void Swine::Walk() {
    isRun = false;
    isShock = false;
    SetSpeed(walkSpeed);
}

void Swine::Shock() {
    isShock = true;
    SetSpeed(0);
    shockTime = shockTimeCooldown;
    AudioController::PlaySound(SOUND_SCREAM, SCREAM_VOLUME, eng::Random::Effects().Range(0.75f, 1.25f));
}

void Swine::Run() {
    isRun = true;
    isShock = false;
    SetSpeed(runSpeed);
}

void Swine::Flip() {
    LimitMoveEnemy::Flip();
    // The base Update turns through this override, so passing a patrol limit is what ends a
    // charge.
    Walk();
}

void Swine::Update() {
    // Runs first because it may flip: the facing tested below is then the one after this frame's
    // turn.
    LimitMoveEnemy::Update();
    if (eng::GameObject* t = target.Get(); t && !isShock && !isRun) {
        const float tx = t->transform().Position().x;
        const float x = transform().Position().x;
        // Facing right at x 4, a target at 6 starts the shock; one at 2, or exactly at 4, does
        // not.
        if ((FacingRight() && tx > x) || (!FacingRight() && tx < x)) Shock();
    }
    if (shockTime > 0) {
        shockTime -= eng::Time::deltaTime(services());
        // The first subtraction comes in the same frame as Shock: 0.5 with frames of 0.2 s goes
        // 0.3, 0.1, then below zero, so the charge starts on the third.
        if (shockTime <= 0) {
            shockTime = 0;
            Run();
        }
    }
    if (eng::Animator* a = Animator()) {
        a->SetBool(PARAM_IS_RUN, isRun);
        a->SetBool(PARAM_IS_SHOCK, isShock);
    }
}

void Swine::OnDetect(PlayerDetector* /*sender*/, eng::Transform* newTarget) {
    target = newTarget ? newTarget->gameObject() : nullptr;
}

void Swine::OnDetectExit(PlayerDetector* /*sender*/) {
    target.Reset();
}

void Swine::Enemy_OnDie() {
    LimitMoveEnemy::Enemy_OnDie();
    isRun = false;
    isShock = false;
    // Left running, the countdown would end in Run and set the charge speed.
    shockTime = 0;
    if (PlayerDetector* d = playerDetector.Get()) d->gameObject()->SetActive(false);
    if (eng::Animator* a = Animator()) {
        a->SetBool(PARAM_IS_RUN, false);
        a->SetBool(PARAM_IS_SHOCK, false);
    }
}

} // namespace game
