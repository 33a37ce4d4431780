/*
 * Turns the colliders resting in a trigger area into press and release reactions. The trigger
 * callbacks only edit the occupant list; Update then compares it with the last state, and
 * SetIsPressed calls the virtual OnPressed or OnReleased when that state changes. The delayed
 * kinds run this base Update first and their own countdown after it, so a change in a frame takes
 * effect before the countdown is advanced.
 */
#include "game/objects/Buttons.h"

#include "game/actors/CombatReach.h"
#include "game/audio/AudioController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace game {

void SimpleButton::Start() {
    spriteRenderer = gameObject()->GetComponent<eng::SpriteRenderer>();
    if (!spriteRenderer) {
        CombatReach::SwitchOff(*this, "it has no sprite renderer");
        return;
    }
    if (spriteOn.empty() || spriteOff.empty()) {
        CombatReach::SwitchOff(*this, "its sprites spriteOn and spriteOff are not both set");
        return;
    }
    // Set last, after both checks have passed; until then Update leaves the pressed state alone.
    ready = true;
}

void SimpleButton::OnTriggerEnter2D(eng::Collider2D* other) {
    eng::Handle<eng::Collider2D> h(other);
    // A collider is listed once even if its entry is reported again, so a single exit is enough to
    // remove it.
    if (std::find(occupants.begin(), occupants.end(), h) == occupants.end()) occupants.push_back(h);
    CheckList();
}

void SimpleButton::OnTriggerExit2D(eng::Collider2D* other) {
    eng::Handle<eng::Collider2D> h(other);
    occupants.erase(std::remove(occupants.begin(), occupants.end(), h), occupants.end());
    CheckList();
}

void SimpleButton::CheckList() {
    occupants.erase(std::remove_if(occupants.begin(), occupants.end(),
                                   [](const eng::Handle<eng::Collider2D>& c) { return !c; }),
                    occupants.end());
}

void SimpleButton::Update() {
    if (!isActive || !ready) return;
    // Pruned here as well, since a collider destroyed on the button may cause no further trigger
    // callback and would otherwise hold it down.
    CheckList();
    SetIsPressed(!occupants.empty());
}

void SimpleButton::SetIsPressed(bool value) {
    // Reactions run on changes only. As pressed begins false, a button that starts empty neither
    // fires its release events nor touches its sprite.
    if (value == pressed) return;
    pressed = value;
    if (spriteRenderer) spriteRenderer->SetSprite(value ? spriteOn : spriteOff);
    if (value)
        OnPressed();
    else
        OnReleased();
}

void SimpleButton::ActivateObjects() {
    for (const auto& o : iActiveObjects)
        if (o)
            if (auto* active = o->GetComponent<IActiveObject>()) active->Activate();
}

void SimpleButton::DeactivateObjects() {
    for (const auto& o : iActiveObjects)
        if (o)
            if (auto* active = o->GetComponent<IActiveObject>()) active->Deactivate();
}

void InstantButton::OnPressed() {
    if (!isActive) return;
    eng::InvokeAll(OnPressedEvent);
    ActivateObjects();
    AudioController::PlaySound(SOUND_ON, 1.0f, 1.0f);
    // Update stops evaluating from here on, so the later departure of the occupants never reaches
    // OnReleased and the pressed sprite stays.
    if (isOnlyOn) isActive = false;
}

void InstantButton::OnReleased() {
    if (!isActive) return;
    eng::InvokeAll(OnReleasedEvent);
    DeactivateObjects();
    AudioController::PlaySound(SOUND_OFF, 1.0f, 1.0f);
}

void DoorButton::Start() {
    InstantButton::Start();
    // Skipped if the base Start already failed, so that one button isn't switched off twice.
    if (IsReady() && !door) CombatReach::SwitchOff(*this, "its door is not set");
}

void DoorButton::OnPressed() {
    InstantButton::OnPressed();
    if (door) door->Activate();
    AudioController::PlaySound(SOUND_ON, 1.0f, 1.0f);
}

void DoorButton::OnReleased() {
    // A one-time button that has done its work keeps its door open.
    if (!isActive) return;
    InstantButton::OnReleased();
    if (door) door->Deactivate();
    AudioController::PlaySound(SOUND_OFF, 1.0f, 1.0f);
}

void DelayActivateButton::OnPressed() {
    timeToActive = delay;
    eng::InvokeAll(OnStartPressedEvent);
    // Nothing to wait for: a countdown of 0 would never run.
    if (delay <= 0) Activate();
}

void DelayActivateButton::Update() {
    // A press seen here sets timeToActive before the subtraction below, so that frame already
    // counts: with a delay of 1 and frames of 0.25 s, the press frame leaves 0.75 and the third
    // frame after it activates. A release seen here zeroes the countdown, so it wins even in the
    // frame where the time would have run out.
    SimpleButton::Update();
    if (timeToActive <= 0) return;
    timeToActive -= eng::Time::deltaTime(services());
    if (timeToActive <= 0) {
        timeToActive = 0;
        Activate();
    }
}

void DelayActivateButton::Activate() {
    eng::InvokeAll(OnPressedEvent);
    ActivateObjects();
}

void DelayActivateButton::OnReleased() {
    eng::InvokeAll(OnReleasedEvent);
    DeactivateObjects();
    // Drops a countdown still running, so a button left too early doesn't switch its objects on
    // afterwards.
    timeToActive = 0;
}

void DelayDeactivateButton::Start() {
    SimpleButton::Start();
    if (!IsReady()) return;
    tick = gameObject()->GetComponent<eng::AudioSource>();
    if (!tick)
        CombatReach::Warn(*this, "it has no sound source for its countdown; it counts down silently");
    else
        SetTicking(false);
}

bool DelayDeactivateButton::IsTicking() const {
    return tick && tick->Enabled() && tick->IsPlaying();
}

void DelayDeactivateButton::SetTicking(bool on) {
    if (!tick) return;
    tick->SetLoop(true);
    tick->SetEnabled(on);
    if (on && !tick->IsPlaying()) tick->Play();
}

void DelayDeactivateButton::OnPressed() {
    eng::InvokeAll(OnPressedEvent);
    ActivateObjects();
    // Zero means no countdown, so coming back in time keeps the objects on.
    timeToDeactive = 0;
}

void DelayDeactivateButton::OnReleased() {
    // Nothing to wait for: switch off now rather than tick for ever.
    if (delay <= 0) {
        Deactivate();
        return;
    }
    timeToDeactive = delay;
    SetTicking(true);
}

void DelayDeactivateButton::Update() {
    SimpleButton::Update();
    if (timeToDeactive <= 0) return;
    timeToDeactive -= eng::Time::deltaTime(services());
    if (timeToDeactive <= 0) {
        // Cleared before the call, so the next frame's check returns early and Deactivate runs
        // once per countdown.
        timeToDeactive = 0;
        Deactivate();
    }
}

void DelayDeactivateButton::Deactivate() {
    eng::InvokeAll(OnReleasedEvent);
    DeactivateObjects();
    SetTicking(false);
}

} // namespace game
