#include "game/objects/Medal.h"

#include "game/achievements/Achievements.h"
#include "game/audio/AudioController.h"
#include "game/level/LevelController.h"
#include "game/objects/PickupTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

bool Medal::IsMarvikClone(const eng::GameObject& object) {
    for (const auto& c : object.Components())
        if (c->TypeName() == CLONE_TYPE) return true;
    return false;
}

void Medal::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!PickupTarget::Listener(other)) return;
    if (LevelController* level = LevelController::Instance()) level->TakeMedal();
    PickupTarget::SpawnEffect(*gameObject());
    // Once marked, the medal hears no more callbacks: a second collider of the same character entering in
    // this very step cannot count it twice.
    gameObject()->GetWorld().Destroy(gameObject());
    AudioController::PlaySound(SOUND, SOUND_VOLUME, 1.0f);
    eng::GameObject* taker = PickupTarget::Object(other);
    if (taker && IsMarvikClone(*taker) && !Achievements::IsReached(ACHIEVEMENT_CLONE))
        Achievements::Reach(ACHIEVEMENT_CLONE);
}

} // namespace game
