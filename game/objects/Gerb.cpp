#include "game/objects/Gerb.h"

#include "game/audio/AudioController.h"
#include "game/level/LevelController.h"
#include "game/objects/PickupTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

void Gerb::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!PickupTarget::Listener(other)) return;
    PickupTarget::SpawnEffect(*gameObject());
    // After a death the controller ignores this: the attempt has already ended.
    if (LevelController* level = LevelController::Instance()) level->TakeGerb();
    gameObject()->GetWorld().Destroy(gameObject());
    AudioController::PlaySound(SOUND, SOUND_VOLUME, 1.0f);
}

} // namespace game
