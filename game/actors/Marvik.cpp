/*
 * Creates the character's clone, keeps track of it and destroys it on request. An attack press
 * either kills the standing clone or begins a new one, which OnClone builds later, at the call
 * from the clone animation; clonePending links the two steps. The reload begins only once a clone
 * has really been made.
 */
#include "game/actors/Marvik.h"

#include "game/actors/AbilityReach.h"
#include "game/actors/ActorTime.h"
#include "game/actors/CombatReach.h"
#include "game/audio/AudioController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

void Marvik::Start() {
    PlayerController::Start();
    clonePref = CombatReach::LoadTemplate(marvikClonePref);
    if (!clonePref) CombatReach::Warn(*this, "no clone template \"" + marvikClonePref + "\"; he makes none");
    if (game::Player* p = Player()) {
        // The callback holds a handle, not a bare pointer, because the Player record is shared
        // with the clone and may outlive this component.
        eng::Handle<Marvik> self(this);
        p->OnDie.Add([self] {
            if (Marvik* m = self.Get()) m->OnMarvikDie();
        });
    }
}

void Marvik::OnMarvikDie() {
    if (Clone()) AbilityReach::ReachOnce(ALIVE_CLONE_DEAD_MARVIK);
}

MarvikClone* Marvik::Clone() const {
    // A clone that has blown up is gone, even while its object waits for the end of the frame.
    MarvikClone* c = clone.Get();
    return c && !c->HasExploded() ? c : nullptr;
}

void Marvik::Update() {
    PlayerController::Update();
    // While another listener has the input, the reload and its display stand still too.
    if (!CombatReach::ListenerIsPlayer()) return;
    if (AbilityReach::AttackPressedOnce(fireHeld) && IsActive() && !CombatReach::IsGamePaused()) {
        abilityUsed = true;
        if (MarvikClone* existing = Clone()) {
            // The handle is dropped before the kill, so whatever the kill sets off already finds
            // no clone.
            clone.Reset();
            existing->Kill();
        } else if (isReady && !clonePending) {
            // Facing and scale are taken at the press, so turning during the animation does not
            // change the clone.
            cloneFacing = FacingRight() ? 1 : -1;
            cloneScale = transform().LocalScale();
            clonePending = true;
            eng::Animator* a = GetAnimator();
            if (a && a->HasState(STATE_CLONE))
                a->Play(STATE_CLONE);
            else
                OnClone(); // nothing would call it: the clone comes at once
        }
    }
    if (!isReady) {
        timeToShoot -= eng::Time::deltaTime(services());
        if (ActorTime::IsOver(timeToShoot)) isReady = true;
    }
    if (IUIPlayer* display = UIPlayer())
        display->SetCooldown(isReady || reloadTime <= 0 ? 1 : (reloadTime - timeToShoot) / reloadTime);
}

void Marvik::OnClone() {
    if (!clonePending) return;
    // Cleared before anything can fail, so a repeated call makes no second clone and a failed one
    // leaves him free to try again.
    clonePending = false;
    if (!clonePref) return;
    const eng::Vec3 at = transform().Position();
    const float side = static_cast<float>(cloneFacing);
    eng::GameObject* made =
        clonePref->Instantiate(gameObject()->GetWorld(), eng::Vec3{at.x + cloneDist * side, at.y, 0});
    if (!made) return;
    made->transform().SetLocalScale(cloneScale);
    auto* copy = made->GetComponent<MarvikClone>();
    if (!copy) {
        CombatReach::Warn(*this, "\"" + marvikClonePref + "\" has no MarvikClone; it is removed");
        gameObject()->GetWorld().Destroy(made);
        return;
    }
    if (auto* rb = made->GetComponent<eng::Rigidbody2D>())
        rb->AddForce({CLONE_IMPULSE * side, 0}, eng::ForceMode2D::Impulse);
    copy->SetPlayer(SharedPlayer());
    AudioController::PlaySound(SOUND_CLONE, 0.5f, 1);
    clone = copy;
    isReady = false;
    timeToShoot = reloadTime;
}

} // namespace game
