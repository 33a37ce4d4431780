/*
 * Enters the core types in the engine's type registry under string names, in one function with no
 * state of its own. Components go through RegisterComponent; descriptors and save data go through
 * RegisterRecord.
 */
#include "game/core/CoreTypes.h"

#include "game/core/AutoRemove.h"
#include "game/core/CharacterSO.h"
#include "game/core/DamagerEnemySO.h"
#include "game/core/DamagerItemSO.h"
#include "game/core/FrameAnimator.h"
#include "game/core/Game.h"
#include "game/core/LevelSO.h"
#include "game/core/MainMenuController.h"
#include "game/core/PlayerSO.h"
#include "game/core/ProductSO.h"
#include "game/core/Rotator.h"
#include "game/core/SaveData.h"
#include "game/core/SinglePlayEffect.h"
#include "game/core/StartSceneController.h"
#include "game/core/ThemeSO.h"

#include "engine/core/TypeRegistry.h"

namespace game {

void RegisterCoreTypes() {
    using eng::TypeRegistry;
    TypeRegistry::RegisterComponent<Game>("Game");
    TypeRegistry::RegisterComponent<StartSceneController>("StartSceneController");
    TypeRegistry::RegisterComponent<MainMenuController>("MainMenuController");
    TypeRegistry::RegisterComponent<AutoRemove>("AutoRemove");
    TypeRegistry::RegisterComponent<Rotator>("Rotator");
    // The name comes from the class's own constant, so a change to TYPE_NAME changes the
    // registered name as well.
    TypeRegistry::RegisterComponent<FrameAnimator>(FrameAnimator::TYPE_NAME);
    TypeRegistry::RegisterComponent<SinglePlayEffect>("SinglePlayEffect");

    TypeRegistry::RegisterRecord<LevelSO>("LevelSO");
    TypeRegistry::RegisterRecord<ThemeSO>("ThemeSO");
    TypeRegistry::RegisterRecord<CharacterSO>("CharacterSO");
    // DamagerEnemySO and DamagerItemSO below take their `hp` field from this base's Describe, yet
    // each needs its own registration.
    TypeRegistry::RegisterRecord<DestroyableSO>("DestroyableSO");
    TypeRegistry::RegisterRecord<PlayerSO>("PlayerSO");
    TypeRegistry::RegisterRecord<DamagerEnemySO>("DamagerEnemySO");
    TypeRegistry::RegisterRecord<DamagerItemSO>("DamagerItemSO");
    TypeRegistry::RegisterRecord<ProductSO>("ProductSO");

    // CharacterData is a plain struct, not an eng::Asset like CharacterSO, but is registered by
    // the same call.
    TypeRegistry::RegisterRecord<SaveData>("SaveData");
    TypeRegistry::RegisterRecord<CharacterData>("CharacterData");
    TypeRegistry::RegisterRecord<LevelData>("LevelData");
}

} // namespace game
