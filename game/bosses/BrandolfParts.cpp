/*
 * Drives the pieces around Brandolf's outings: the points he comes out of, the trigger marks and
 * lava on his way, and the alarm. Marks and lava react to colliders, resolve them to his body
 * through BrandolfOf and ignore everything else; marks raise a flag on him, lava damages him and
 * then reports the burn. Points and alarm are switched from outside, and their Update only
 * animates what is switched on. Missing doors, lights or sounds are logged or skipped, so an
 * incomplete level still runs.
 */
#include "game/bosses/BrandolfParts.h"

#include "game/actors/CombatReach.h"
#include "game/actors/DamageTarget.h"
#include "game/actors/IActiveObject.h"
#include "game/bosses/Brandolf.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

namespace {

// The Brandolf whose body the collider belongs to, or none.
Brandolf* BrandolfOf(eng::Collider2D* other) {
    eng::GameObject* body = DamageTarget::BodyObject(other);
    return body ? body->GetComponent<Brandolf>() : nullptr;
}

} // namespace

// --- the bunker point -------------------------------------------------------------------------------------

void BrandolfPoint::Start() {
    if (!IsComplete())
        CombatReach::Warn(*this, "lacks its spawn or shootPosition: no outing can start from it");
    // Applies the current flag rather than plain off, so a Warn(true) that came before the first
    // frame survives; otherwise the light starts hidden.
    if (eng::GameObject* l = warningLight.Get()) l->SetActive(warning);
}

IActiveObject* BrandolfPoint::Door() {
    IActiveObject* active = nullptr;
    if (eng::GameObject* d = door.Get()) active = d->GetComponent<IActiveObject>();
    // The door is looked up again on each call but reported once, as opening and closing would
    // otherwise repeat the error every outing.
    if (!active && !doorReported) {
        doorReported = true;
        eng::Log::Error(CombatReach::MapName() + ": the bunker point " + gameObject()->Name() +
                        (door ? " has a door with nothing that opens it" : " has no door") +
                        "; Brandolf comes out of it through the wall");
    }
    return active;
}

void BrandolfPoint::OpenDoor() {
    if (IActiveObject* d = Door()) d->Activate();
}

void BrandolfPoint::CloseDoor() {
    if (IActiveObject* d = Door()) d->Deactivate();
}

void BrandolfPoint::Warn(bool on) {
    warning = on;
    // A fresh count gives the first flash its full length, even if an earlier warning stopped
    // halfway through one.
    blink = 0;
    if (eng::GameObject* l = warningLight.Get()) l->SetActive(on);
}

void BrandolfPoint::Update() {
    if (!warning) return;
    eng::GameObject* l = warningLight.Get();
    if (!l) return;
    blink += eng::Time::deltaTime(services());
    // With frames of 0.1 s the count goes 0.1, then 0.2, which passes 0.15, so the light toggles
    // on every second frame; the surplus 0.05 is dropped.
    if (blink < BLINK_TIME) return;
    blink = 0;
    l->SetActive(!l->ActiveSelf());
}

// --- the marks and the lava -------------------------------------------------------------------------------

void BrandolfMark::OnTriggerEnter2D(eng::Collider2D* other) {
    if (Brandolf* b = BrandolfOf(other)) Mark(*b);
}

void BrandolfPointOfPanic::Mark(Brandolf& brandolf) const {
    brandolf.IsPointOfPanic = true;
}

void BrandolfPointOfNoReturn::Mark(Brandolf& brandolf) const {
    brandolf.IsPointOfNoReturn = true;
}

void BrandolfLava::OnTriggerEnter2D(eng::Collider2D* other) {
    Brandolf* b = BrandolfOf(other);
    // Two pieces of lava side by side are met in one step: the first burn has already sent him home.
    if (!b || !b->IsAlive() || !b->gameObject()->ActiveInHierarchy()) return;
    // The damage must land first: OnLavaDamage ends the outing only if he survived it.
    b->OnDamage(damage, {0, 0}, gameObject());
    b->OnLavaDamage();
}

// --- the alarm --------------------------------------------------------------------------------------------

void BrandolfAlarm::Start() {
    if (!Source()) CombatReach::Warn(*this, "has no sound source: the alarm is silent");
    if (!light) CombatReach::Warn(*this, "has no light to show");
    // Switched on before its first frame (by the level's own start): it stays on.
    if (!on) Off();
}

eng::AudioSource* BrandolfAlarm::Source() {
    // Looked up on demand, because On can be called before Start.
    if (!audio) audio = gameObject()->GetComponent<eng::AudioSource>();
    return audio.Get();
}

void BrandolfAlarm::On() {
    on = true;
    if (eng::GameObject* l = light.Get()) l->SetActive(true);
    if (eng::AudioSource* a = Source()) {
        a->SetEnabled(true);
        // Rewinding makes the siren begin at its start each time, also when On is called while it
        // already sounds.
        a->SetTimeSamples(0);
        a->Play();
    }
}

void BrandolfAlarm::Off() {
    on = false;
    if (eng::GameObject* l = light.Get()) l->SetActive(false);
    if (eng::AudioSource* a = Source()) a->Stop();
}

bool BrandolfAlarm::IsSounding() const {
    // Being const, this reads the cached handle without searching, so it answers false until
    // Source has found the sound.
    const eng::AudioSource* a = audio.Get();
    return a && a->IsPlaying();
}

void BrandolfAlarm::Update() {
    // The turn below uses the fixed step, not the frame time, so without this check the lamp would
    // keep spinning while time stands still.
    if (!IsOn() || eng::Time::deltaTime(services()) <= 0) return;
    if (eng::GameObject* b = bulp.Get())
        b->transform().SetRotation(b->transform().Rotation() + TURN_PER_STEP * eng::Time::fixedDeltaTime());
}

} // namespace game
