/*
 * Runs a boss's outing as a chain of steps in which each step owns the next and Brandolf owns the
 * current one. Init places him at a point and builds the chain; Update drives the current step
 * and, once it is done, Advance moves the next one in and calls its Init. Panic and CancelPanic
 * can replace the chain, which destroys the steps not yet run. When no step is left, EndCycle
 * switches the object off, tells the listeners and closes the door. A run steers through
 * moveInput, which Update passes to Move after the step has had its turn.
 */
#include "game/bosses/Brandolf.h"

#include "game/actors/CombatReach.h"
#include "game/actors/Drubek.h"
#include "game/actors/Gorvan.h"
#include "game/actors/Marvik.h"
#include "game/actors/ShootController.h"
#include "game/audio/AudioController.h"
#include "game/bosses/BossReach.h"
#include "game/bosses/BrandolfParts.h"
#include "game/enemies/CloneExpolosion.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

float X(const eng::GameObject& o) {
    return o.transform().Position().x;
}

} // namespace

// --- the steps --------------------------------------------------------------------------------------------

Brandolf::State* Brandolf::State::AddNextState(std::unique_ptr<State> state) {
    // Returns the step just added, not the one it was added to, so chained calls append one behind
    // the other. Adding twice to the same step destroys the first follower.
    nextState = std::move(state);
    return nextState.get();
}

void Brandolf::AnimationState::Update() {
    brandolf.Play(animName.c_str(), false);
    // Spent in frame time, so the step ends on the first frame that uses it up: with 0.03 s left
    // and frames of 0.02 s, that is the second one.
    duration -= eng::Time::deltaTime(brandolf.services());
    if (duration <= 0) SetNextState();
}

Brandolf::KickDoorState::KickDoorState(Brandolf& owner, std::string anim, float seconds,
                                       eng::GameObject* kicked)
    : AnimationState(owner, std::move(anim), seconds), door(kicked) {
    // The door opens while the step is being built, before its Init, so the owner's currentPoint
    // must be set by then.
    if (BrandolfPoint* point = owner.currentPoint.Get()) point->OpenDoor();
}

void Brandolf::KickDoorState::Update() {
    AnimationState::Update();
    const eng::GameObject* d = door.Get();
    if (!d) return;
    // Corrects the facing taken from the point if the door lies on the other side; a door exactly
    // at his x counts as being on the left.
    const bool doorOnTheRight = X(*d) > brandolf.transform().Position().x;
    if (doorOnTheRight != brandolf.FacingRight()) brandolf.Flip();
}

void Brandolf::MoveToState::Init() {
    eng::GameObject* t = target.Get();
    if (!t) {
        CombatReach::Warn(brandolf, "has no point to run to; the step is skipped");
        SetNextState();
        return;
    }
    brandolf.SetRun(true);
    brandolf.Play(animName.c_str());
    dir = brandolf.GetDir(*t);
    const float distance = std::fabs(X(*t) - brandolf.transform().Position().x);
    // Twice the time the straight run needs, plus the grace: 6 units at speed 3 allow 4 s and
    // RUN_GRACE on top. The floor of 0.1 keeps a speed of zero from dividing by zero.
    timeLeft = 2 * distance / std::max(brandolf.Speed(), 0.1f) + RUN_GRACE;
}

void Brandolf::MoveToState::Update() {
    // A step without a target is already done after Init and must not move him before Update
    // advances past it.
    if (IsDone()) return;
    // Looked up again each frame: if the target is gone, the run counts as passed and ends without
    // a warning.
    const eng::GameObject* t = target.Get();
    brandolf.moveInput = dir;
    const float x = brandolf.transform().Position().x;
    // Judged by the way he set out, so a turn on the way (a hit, the kick) cannot end the run early.
    const bool passed = !t || (dir > 0 && x > X(*t)) || (dir < 0 && x < X(*t));
    timeLeft -= eng::Time::deltaTime(brandolf.services());
    if (!passed && timeLeft > 0) return;
    if (!passed)
        CombatReach::Warn(brandolf, "could not reach " + (t ? t->Name() : std::string("its point")) +
                                        " in time; the outing goes on from where he stands");
    brandolf.SetRun(false);
    brandolf.moveInput = 0;
    SetNextState();
}

void Brandolf::ShootState::Update() {
    ShootController* gun = brandolf.shootController.Get();
    if (gun && gun->IsReady()) {
        // The result is not looked at, so a shot that spawned nothing still counts towards the
        // burst.
        gun->Shoot(brandolf.FacingRight() ? eng::Vec2{1, 0} : eng::Vec2{-1, 0});
        brandolf.Play(STATE_SHOOT);
        --shoots;
    } else if (!gun) {
        shoots = 0; // no gun: nothing to wait for
    }
    if (shoots <= 0) SetNextState();
}

// --- Brandolf ---------------------------------------------------------------------------------------------

Brandolf::Brandolf() = default;

void Brandolf::SetCurrentState(std::unique_ptr<State> state) {
    currentState = std::move(state);
}

void Brandolf::Start() {
    isStart = true;
    cycleName.clear();
    BaseEnemy::Start();
    if (!Enabled()) return;
    // Doubled once for any stage above 0: 100 becomes 200 at stage 1 and at stage 3 alike.
    if (BossReach::Stage() > 0)
        if (Enemy* record = EnemyRecord()) record->SetMaxHP(record->MaxHP() * 2);
    shootController = gameObject()->GetComponent<ShootController>();
    if (!shootController) CombatReach::Warn(*this, "has no ShootController: his bursts fire nothing");
    // An Init that came before Start only stored the point; the outing it asked for begins here.
    if (BrandolfPoint* point = currentPoint.Get()) Init(point);
}

void Brandolf::Init(BrandolfPoint* brandolfPoint) {
    currentPoint = brandolfPoint;
    if (!isStart) return;
    if (!brandolfPoint || !brandolfPoint->IsComplete()) {
        CombatReach::Warn(*this, std::string("was sent out from ") +
                                     (brandolfPoint ? brandolfPoint->gameObject()->Name() : "no point") +
                                     ", which lacks its spawn or shootPosition; the outing ends at once");
        cycleName = CYCLE_MAIN;
        EndCycle();
        return;
    }
    cycleName = CYCLE_MAIN;
    IsPointOfNoReturn = false;
    IsPointOfPanic = false;
    moveInput = 0;
    const eng::Vec3 at = brandolfPoint->spawn->transform().Position();
    transform().SetPosition(at);
    if (eng::Rigidbody2D* rb = Body()) {
        // The body is moved along with the transform and loses its velocity, so no speed left from
        // before carries him off the spawn.
        rb->SetPosition(at.XY());
        rb->SetVelocity({0, 0});
    }
    if (FacingRight() != brandolfPoint->isFacingRight) Flip();

    auto kick =
        std::make_unique<KickDoorState>(*this, STATE_KICK_DOOR, kickDoorTime, brandolfPoint->door.Get());
    // Each call adds to the step returned by the one before, giving the order kick, run to
    // shootPosition, burst, run back to spawn.
    kick->AddNextState(std::make_unique<MoveToState>(*this, brandolfPoint->shootPosition.Get()))
        ->AddNextState(std::make_unique<ShootState>(*this, shoots))
        ->AddNextState(std::make_unique<MoveToState>(*this, brandolfPoint->spawn.Get()));
    currentState = std::move(kick);
    currentState->Init();
}

void Brandolf::Update() {
    BaseEnemy::Update();
    if (!IsActive()) return;
    // Kept for the comparison below: if the update replaced currentState, this pointer refers to a
    // destroyed step and must not be asked whether it is done.
    if (State* state = currentState.get()) {
        state->Update();
        // A step that has finished hands over to the next one only now, after its own update returned.
        while (currentState.get() == state && state->IsDone()) {
            // Repeats within the frame when the new step is done straight from its Init, as a run
            // without a target is.
            Advance();
            state = currentState.get();
            if (!state) break;
        }
    }
    if (eng::Animator* a = Animator()) a->SetBool(PARAM_IS_GROUND, Grounded());
    if (IsActive()) Move(static_cast<float>(moveInput));
}

void Brandolf::Advance() {
    if (!currentState) return;
    // Taken out first, because replacing currentState destroys the finished step, which owns the
    // next one.
    std::unique_ptr<State> next = std::move(currentState->nextState);
    if (!next) {
        EndCycle();
        return;
    }
    currentState = std::move(next);
    currentState->Init();
}

void Brandolf::EndCycle() {
    moveInput = 0;
    SetRun(false);
    gameObject()->SetActive(false);
    currentState.reset();
    cycleName.clear();
    // Told only after the clearing above, so listeners find him switched off, with no step and no
    // cycle name.
    OnEndCycle();
    eng::InvokeAll(OnEndCycleEvent);
    CloseDoor();
}

void Brandolf::CloseDoor() const {
    if (BrandolfPoint* point = currentPoint.Get()) point->CloseDoor();
}

// Turns him towards the target as well as answering 1 for right or -1 for left; a target at his
// own x counts as left.
int Brandolf::GetDir(const eng::GameObject& target) {
    if (transform().Position().x < X(target)) {
        if (!FacingRight()) Flip();
        return 1;
    }
    if (FacingRight()) Flip();
    return -1;
}

// Drops the rest of the outing for a spell of panic and a run to deathPoint in the same animation.
// Without a death point the run is skipped and the chain ends in EndCycle.
void Brandolf::Panic() {
    if (!IsAlive()) return;
    cycleName = CYCLE_PANIC;
    auto panic = std::make_unique<AnimationState>(*this, STATE_PANIC, panicTime);
    panic->AddNextState(std::make_unique<MoveToState>(*this, deathPoint.Get(), STATE_PANIC));
    currentState = std::move(panic);
    currentState->Init();
    AudioController::PlaySound(SOUND_PANIC, PANIC_VOLUME, 1.0f);
}

void Brandolf::CancelPanic() {
    if (!IsAlive()) return;
    cycleName = CYCLE_CANCEL_PANIC;
    // Past this point only the cycle name changes, and the steps under way go on.
    if (IsPointOfNoReturn) return;
    BrandolfPoint* point = currentPoint.Get();
    // Without a point the target is null, so the run is skipped with a warning and the outing
    // ends.
    currentState = std::make_unique<MoveToState>(*this, point ? point->spawn.Get() : nullptr);
    currentState->Init();
}

void Brandolf::OnLavaDamage() {
    if (!IsAlive()) return;
    EndCycle();
    moveInput = 0;
    AudioController::PlaySound(SOUND_LAVA_DEATH, 1.0f, 1.0f);
}

bool Brandolf::OnDamage(std::int32_t damage, eng::Vec2 pos, eng::GameObject* damager) {
    if (damager && damager->GetComponent<CloneExpolosion>())
        damage = static_cast<std::int32_t>(static_cast<float>(damage) * CLONE_DAMAGE_SHARE);
    BaseEnemy::OnDamage(damage, pos, damager);
    return true;
}

void Brandolf::Enemy_OnDie() {
    BaseEnemy::Enemy_OnDie();
    // Makes Update return before it reaches the steps or Move.
    SetIsActive(false);
    currentState.reset();
    moveInput = 0;
    Play(STATE_DEATH);
    const eng::World& world = gameObject()->GetWorld();
    // Tested one by one rather than as alternatives, so each of the three heroes found in the
    // world brings its own achievement.
    if (world.FindObjectOfType<Marvik>()) BossReach::ReachOnce("DEFEAT_BRANDOLF_MARVIK");
    if (world.FindObjectOfType<Gorvan>()) BossReach::ReachOnce("DEFEAT_BRANDOLF_GORVAN");
    if (world.FindObjectOfType<Drubek>()) BossReach::ReachOnce("DEFEAT_BRANDOLF_DRUBEK");
}

void Brandolf::Play(const char* state, bool restart) const {
    // A state the animator lacks is passed over silently, and the current animation stays.
    if (eng::Animator* a = Animator(); a && a->HasState(state))
        a->Play(state, restart ? eng::Animator::PlayMode::Restart : eng::Animator::PlayMode::Continue);
}

void Brandolf::SetRun(bool run) const {
    if (eng::Animator* a = Animator()) a->SetBool(PARAM_IS_RUN, run);
}

} // namespace game
