/*
 * Makes the enemy components known to the type registry and adds the kill count to the status
 * line. The count has no running total behind it: Kills scans the engine's world anew on each
 * call, so it follows what is in the scene at that moment. Ordinary enemies and bombers are
 * scanned separately and added up.
 */
#include "game/enemies/EnemiesTypes.h"

#include "game/enemies/BaseEnemy.h"
#include "game/enemies/Bomb.h"
#include "game/enemies/CloneExpolosion.h"
#include "game/enemies/Crow.h"
#include "game/enemies/DropController.h"
#include "game/enemies/DynamicTurret.h"
#include "game/enemies/Explosion.h"
#include "game/enemies/Fireball.h"
#include "game/enemies/LimitEnemy.h"
#include "game/enemies/LimitMoveEnemy.h"
#include "game/enemies/Mine.h"
#include "game/enemies/MotoSwine.h"
#include "game/enemies/PlayerDetector.h"
#include "game/enemies/RocketBomb.h"
#include "game/enemies/StaticTurret.h"
#include "game/enemies/Swine.h"
#include "game/enemies/SwineLuftwaffe.h"
#include "game/enemies/SwineSS.h"
#include "game/run/RunHooks.h"

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/scene/Engine.h"
#include "game/run/RunServices.h"

namespace game {

namespace {

// Enemies killed in the current attempt: the corpses and wrecks in the scene, which stay until the level
// reloads.
nlohmann::ordered_json Kills() {
    eng::Engine* engine = RunServices().Find<eng::Engine>();
    // Without an engine the field is JSON null, not 0, so having no world to count in differs from
    // having no kills.
    if (!engine) return nullptr;
    int kills = 0;
    for (BaseEnemy* enemy : engine->world().FindObjectsOfType<BaseEnemy>(true))
        if (enemy->EnemyRecord() && !enemy->IsAlive()) ++kills;
    // Bombers shot down: falling or wrecked (one that blew itself up is gone, and no kill).
    for (SwineLuftwaffe* bomber : engine->world().FindObjectsOfType<SwineLuftwaffe>(true))
        if (bomber->EnemyRecord() && !bomber->EnemyRecord()->IsAlive()) ++kills;
    return kills;
}

} // namespace

// Each type goes in under its own TYPE_NAME. A new subclass needs to declare its own as well as
// get a line here: without one it inherits its base's constant and would be registered under the
// base's name.
void RegisterEnemiesTypes() {
    using eng::TypeRegistry;
    TypeRegistry::RegisterComponent<BaseEnemy>(BaseEnemy::TYPE_NAME);
    TypeRegistry::RegisterComponent<PlayerDetector>(PlayerDetector::TYPE_NAME);
    TypeRegistry::RegisterComponent<LimitEnemy>(LimitEnemy::TYPE_NAME);
    TypeRegistry::RegisterComponent<LimitMoveEnemy>(LimitMoveEnemy::TYPE_NAME);
    TypeRegistry::RegisterComponent<StaticTurret>(StaticTurret::TYPE_NAME);
    TypeRegistry::RegisterComponent<DynamicTurret>(DynamicTurret::TYPE_NAME);
    TypeRegistry::RegisterComponent<DropController>(DropController::TYPE_NAME);
    TypeRegistry::RegisterComponent<Bomb>(Bomb::TYPE_NAME);
    TypeRegistry::RegisterComponent<RocketBomb>(RocketBomb::TYPE_NAME);
    TypeRegistry::RegisterComponent<Fireball>(Fireball::TYPE_NAME);
    TypeRegistry::RegisterComponent<Explosion>(Explosion::TYPE_NAME);
    TypeRegistry::RegisterComponent<CloneExpolosion>(CloneExpolosion::TYPE_NAME);
    TypeRegistry::RegisterComponent<Mine>(Mine::TYPE_NAME);
    TypeRegistry::RegisterComponent<Swine>(Swine::TYPE_NAME);
    TypeRegistry::RegisterComponent<SwineSS>(SwineSS::TYPE_NAME);
    TypeRegistry::RegisterComponent<SwineLuftwaffe>(SwineLuftwaffe::TYPE_NAME);
    TypeRegistry::RegisterComponent<MotoSwine>(MotoSwine::TYPE_NAME);
    TypeRegistry::RegisterComponent<Crow>(Crow::TYPE_NAME);
    TypeRegistry::RegisterComponent<Squirrel>(Squirrel::TYPE_NAME);
    AddStatusField("kills", Kills);
}

} // namespace game
