/*
 * Reacts to a hero entering a marker's area, either with an achievement or by starting another
 * level. Both triggers pass through IsHero, which looks at the object behind the collider and its
 * tag. The entrance works once per instance, whether or not the level could be started.
 */
#include "game/objects/LevelMarkers.h"

#include "game/achievements/Achievements.h"
#include "game/core/Game.h"
#include "game/core/LevelSO.h"
#include "game/core/LoadingScreenUI.h"
#include "game/objects/PickupTarget.h"
#include "game/objects/Sign.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace game {
namespace {

bool IsHero(eng::Collider2D* other) {
    eng::GameObject* object = PickupTarget::Object(other);
    return object && object->CompareTag(Sign::TAG_PLAYER);
}

} // namespace

void AchievementTrolled::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!IsHero(other)) return;
    if (!Achievements::IsReached(KEY)) Achievements::Reach(KEY);
}

void GorvanniLevel::OnTriggerEnter2D(eng::Collider2D* other) {
    if (level.empty() || used || !IsHero(other)) return;
    Game* game = Game::Instance();
    eng::Engine* engine = FindService<eng::Engine>();
    auto target = engine ? engine->resources().Load<LevelSO>(level) : nullptr;
    if (!game || !target) {
        eng::Log::Error("GorvanniLevel \"" + gameObject()->Name() + "\": the level " + level +
                        " cannot be started; the entrance stays shut");
        // Shut after a failure as well, so walking in again does not repeat the load and the
        // error.
        used = true;
        return;
    }
    // Set before the level starts, so another collider entering meanwhile cannot start it twice.
    used = true;
    LoadingScreenUI::Show();
    game->StartLevel(target);
}

} // namespace game
