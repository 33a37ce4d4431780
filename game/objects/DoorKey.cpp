/*
 * Opens the single door and every listed door that is set when the key's trigger is entered, then
 * removes the key with an effect and a sound.
 */
#include "game/objects/DoorKey.h"

#include "game/actors/CombatReach.h"
#include "game/audio/AudioController.h"
#include "game/objects/PickupTarget.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

namespace game {

void DoorKey::Start() {
    if (!door && doors.empty()) CombatReach::Warn(*this, "it opens no door");
    for (const auto& d : doors)
        if (!d) CombatReach::Warn(*this, "one of its doors is not set; the others open");
}

void DoorKey::OnTriggerEnter2D(eng::Collider2D*) {
    // A second collider may enter before the key is gone; the flag keeps the doors, effect and
    // sound to one run.
    if (taken) return;
    taken = true;
    if (door) door->Activate();
    for (const auto& d : doors)
        if (d) d->Activate();
    PickupTarget::SpawnEffect(*gameObject());
    gameObject()->GetWorld().Destroy(gameObject());
    AudioController::PlaySound(SOUND, 1.0f, 1.0f);
}

} // namespace game
