#include "game/enemies/PlayerDetector.h"

#include "game/actors/ActorState.h"
#include "game/actors/CombatReach.h"
#include "game/actors/DamageTarget.h"
#include "game/enemies/InterfaceHandle.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace game {

namespace {

eng::Handle<IPlayerListener> PlayerListenerOf(eng::Collider2D* other) {
    return InterfaceHandle<IPlayerListener>(DamageTarget::BodyObject(other));
}

} // namespace

void PlayerDetector::Start() {
    eng::GameObject* listenerObject = detectorListenerGO.Get();
    if (!listenerObject) listenerObject = gameObject()->Parent();
    detectorListener = InterfaceHandle<IDetectorListener>(listenerObject);
    if (!detectorListener)
        CombatReach::SwitchOff(*this, listenerObject ? "its listener \"" + listenerObject->Name() +
                                                           "\" has no detector listener"
                                                     : "no listener object is set and it has no parent");
}

void PlayerDetector::Update() {
    CheckList();
    Report();
}

void PlayerDetector::Report() {
    IDetectorListener* listener = detectorListener.Get();
    if (!listener) return;
    // The list is still kept, so the enemies see whoever is inside again if the attempt goes on.
    IPlayerListener* target = LevelHasEnded(*this) ? nullptr : GetPriorityPlayer();
    if (target)
        listener->OnDetect(this, &target->Transform());
    else
        listener->OnDetectExit(this);
}

void PlayerDetector::CheckList() {
    // A character destroyed this frame still exists until the frame ends; it is gone for the detector now.
    std::erase_if(damageListeners, [](const eng::Handle<IPlayerListener>& h) {
        IPlayerListener* character = h.Get();
        return !character || character->Transform().gameObject()->IsMarkedForDestroy();
    });
}

IPlayerListener* PlayerDetector::GetPriorityPlayer() const {
    IPlayerListener* chosen = nullptr;
    for (const auto& h : damageListeners) {
        IPlayerListener* candidate = h.Get();
        if (candidate && (!chosen || candidate->DamagePriority() > chosen->DamagePriority()))
            chosen = candidate;
    }
    return chosen;
}

// Entering and leaving only keep the list: the one report of the frame comes from Update, which runs after
// the physics callbacks, so the listener hears the change in the same frame and never twice in it.
void PlayerDetector::OnTriggerEnter2D(eng::Collider2D* other) {
    eng::Handle<IPlayerListener> character = PlayerListenerOf(other);
    if (!character) return;
    CheckList();
    if (std::find(damageListeners.begin(), damageListeners.end(), character) != damageListeners.end()) return;
    damageListeners.push_back(character);
}

void PlayerDetector::OnTriggerExit2D(eng::Collider2D* other) {
    eng::Handle<IPlayerListener> character = PlayerListenerOf(other);
    if (!character) return;
    std::erase(damageListeners, character);
    CheckList();
}

} // namespace game
