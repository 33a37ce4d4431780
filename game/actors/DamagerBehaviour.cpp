/*
 * Turns trigger contacts into damage calls. Both trigger callbacks lead to DamageBody, and
 * isOnlyEnterDamage lets just one of them act, so an entering body is not hit by both.
 */
#include "game/actors/DamagerBehaviour.h"

#include "game/actors/DamageTarget.h"
#include "game/actors/IDamageListener.h"
#include "game/audio/AudioController.h"

#include "engine/core/GameObject.h"

namespace game {

void DamagerBehaviour::Start() {
    // Without a descriptor the component's own damage value stays in use.
    if (!damagableItemSO) return;
    contactDamager.emplace(*damagableItemSO);
    damage = contactDamager->Damage();
}

void DamagerBehaviour::OnTriggerStay2D(eng::Collider2D* other) {
    if (!isOnlyEnterDamage) DamageBody(other);
}

void DamagerBehaviour::OnTriggerEnter2D(eng::Collider2D* other) {
    if (isOnlyEnterDamage) DamageBody(other);
}

bool DamagerBehaviour::DamageBody(eng::Collider2D* other) {
    eng::GameObject* target = DamageTarget::BodyObject(other);
    // The layer compared is that of the body's object, not of the child collider that was touched.
    if (!target || target->Layer() == gameObject()->Layer()) return false;
    IDamageListener* listener = DamageTarget::Listener(target);
    if (!listener) return false;
    const bool taken = listener->OnDamage(damage, transform().Position().XY(), gameObject());
    // A refused hit makes no sound, which matters when a staying body is tried every physics step.
    if (taken) PlayHitSound();
    return taken;
}

void DamagerBehaviour::PlayHitSound() {
    if (sound.empty()) return;
    if (soundRnd > 0)
        AudioController::PlaySoundRnd(sound, soundRnd, SOUND_VOLUME, 1.0f);
    else
        AudioController::PlaySound(sound, SOUND_VOLUME, 1.0f);
}

} // namespace game
