/*
 * Turns one request into a warning and, after a countdown, a biker. Activate marks the creator
 * busy and starts the clock, Update runs it down and Create spawns; the biker's destroy handler,
 * or a failed spawn, makes the creator free again.
 */
#include "game/bosses/HMMotoSwineCreator.h"

#include "game/actors/CombatReach.h"
#include "game/audio/AudioController.h"
#include "game/bosses/HMMotoSwineArrow.h"
#include "game/enemies/MotoSwine.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void HMMotoSwineCreator::Start() {
    isActive = false;
    if (HMMotoSwineArrow* arrow = hmArrow.Get()) {
        if (eng::SpriteRenderer* s = arrow->Sprite(); s && isLeft) s->SetFlipX(!s->FlipX());
        arrow->Deactivate();
    }
}

void HMMotoSwineCreator::Activate() {
    isActive = true;
    if (HMMotoSwineArrow* arrow = hmArrow.Get()) arrow->Activate();
    AudioController::PlaySound(SOUND_WARNING, SOUND_VOLUME, 1.0f);
    // Update takes 0 as no countdown, so a delay of 0 becomes a tiny one and the biker still comes
    // on the next running frame.
    createTime = createDelay > 0 ? createDelay : 0.0001f;
}

void HMMotoSwineCreator::Disable() {
    isActive = false;
}

void HMMotoSwineCreator::Update() {
    if (createTime <= 0) return;
    createTime -= eng::Time::deltaTime(services());
    if (createTime > 0) return;
    // Cleared before Create so that one request sends one biker.
    createTime = 0;
    Create();
}

void HMMotoSwineCreator::Create() {
    if (HMMotoSwineArrow* arrow = hmArrow.Get()) arrow->Deactivate();
    std::shared_ptr<const eng::Template> pref = CombatReach::LoadTemplate(motoSwinePref);
    eng::GameObject* point = spawnPoint.Get();
    if (!pref || !point) {
        CombatReach::Warn(*this, "sends no biker: its motoSwinePref or spawnPoint is missing");
        // Each failure must free the creator: HMMotoSwineController starts nothing while any
        // creator is busy, so one stuck here would stop all traffic.
        Disable();
        return;
    }
    eng::GameObject* o = pref->Instantiate(gameObject()->GetWorld(), point->transform().Position());
    MotoSwine* bike = o ? o->GetComponent<MotoSwine>() : nullptr;
    if (!bike) {
        CombatReach::Warn(*this, "its motoSwinePref \"" + motoSwinePref + "\" carries no MotoSwine");
        if (o) gameObject()->GetWorld().Destroy(o);
        Disable();
        return;
    }
    o->transform().SetRotation(point->transform().Rotation());
    bike->destroyer = destroyer;
    // Set only for the right-facing case; for a left creator the template's own value stands.
    if (!isLeft) bike->isStartFacingRight = true;
    biker = bike;
    // The biker may outlive this creator, so the handler holds a handle and checks it instead of
    // keeping a bare pointer.
    eng::Handle<HMMotoSwineCreator> self(this);
    bike->OnDestroyHandler.Add([self] {
        if (HMMotoSwineCreator* c = self.Get()) c->Disable();
    });
}

} // namespace game
