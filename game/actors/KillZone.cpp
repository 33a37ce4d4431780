/*
 * Handles each body entering the trigger: the kill comes first, then the sound.
 */
#include "game/actors/KillZone.h"

#include "game/actors/DamageTarget.h"
#include "game/actors/IDamageListener.h"
#include "game/audio/AudioController.h"

namespace game {

void KillZone::OnTriggerEnter2D(eng::Collider2D* other) {
    if (IDamageListener* listener = DamageTarget::Listener(DamageTarget::BodyObject(other))) listener->Kill();
    // Returns only after the kill, so a silent or already heard zone stays deadly.
    if (soundName.empty() || played) return;
    if (rnd > 0)
        AudioController::PlaySoundRnd(soundName, rnd, volume, 1.0f);
    else
        AudioController::PlaySound(soundName, volume, 1.0f);
    played = true;
}

} // namespace game
