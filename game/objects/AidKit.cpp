#include "game/objects/AidKit.h"

#include "game/actors/IPlayerListener.h"
#include "game/actors/Player.h"
#include "game/audio/AudioController.h"
#include "game/objects/PickupTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

void AidKit::OnTriggerEnter2D(eng::Collider2D* other) {
    IPlayerListener* listener = PickupTarget::Listener(other);
    if (!listener) return;
    // A character without hit points yet (not initialised by the spawner) cannot be healed either.
    game::Player* player = listener->Player();
    if (!player || player->IsMaxHP()) return;
    PickupTarget::SpawnEffect(*gameObject());
    listener->OnHeal(hp);
    gameObject()->GetWorld().Destroy(gameObject());
    AudioController::PlaySound(SOUND, 1.0f, 1.0f);
}

void AidKit::LeaveForSecondPass() {
    gameObject()->GetWorld().Destroy(gameObject());
}

} // namespace game
