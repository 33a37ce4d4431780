/*
 * Registers the component types of the level objects with the type registry, each under its own
 * TYPE_NAME. The calls do not use one another's results. A new level object needs its header
 * included above and a line in the function below.
 */
#include "game/objects/ObjectsTypes.h"

#include "game/objects/AidKit.h"
#include "game/objects/Buttons.h"
#include "game/objects/Door.h"
#include "game/objects/DoorKey.h"
#include "game/objects/FallingPlatform.h"
#include "game/objects/Gerb.h"
#include "game/objects/Hazards.h"
#include "game/objects/LevelMarkers.h"
#include "game/objects/Medal.h"
#include "game/objects/MoveTo.h"
#include "game/objects/Relocator.h"
#include "game/objects/ScreenParticleFX.h"
#include "game/objects/Sign.h"
#include "game/objects/SilentFilm.h"
#include "game/objects/SnowPlatform.h"
#include "game/objects/TeleportAnimator.h"
#include "game/objects/Trampoline.h"
#include "game/objects/Wind.h"

#include "engine/core/TypeRegistry.h"

namespace game {

void RegisterObjectsTypes() {
    using eng::TypeRegistry;
    // The name comes from the class, so changing a TYPE_NAME changes what the type is registered
    // as.
    TypeRegistry::RegisterComponent<AidKit>(AidKit::TYPE_NAME);
    // Medal compares registered names to recognise the clone, whose own type, "MarvikClone", is
    // not registered here.
    TypeRegistry::RegisterComponent<Medal>(Medal::TYPE_NAME);
    TypeRegistry::RegisterComponent<Gerb>(Gerb::TYPE_NAME);
    TypeRegistry::RegisterComponent<Sign>(Sign::TYPE_NAME);
    TypeRegistry::RegisterComponent<InstantButton>(InstantButton::TYPE_NAME);
    TypeRegistry::RegisterComponent<DoorButton>(DoorButton::TYPE_NAME);
    TypeRegistry::RegisterComponent<DelayActivateButton>(DelayActivateButton::TYPE_NAME);
    TypeRegistry::RegisterComponent<DelayDeactivateButton>(DelayDeactivateButton::TYPE_NAME);
    TypeRegistry::RegisterComponent<Door>(Door::TYPE_NAME);
    TypeRegistry::RegisterComponent<DoorKey>(DoorKey::TYPE_NAME);
    TypeRegistry::RegisterComponent<FallingPlatform>(FallingPlatform::TYPE_NAME);
    // Relocator looks for this component on what it carries, to move a body together with its
    // riders.
    TypeRegistry::RegisterComponent<MoveTo>(MoveTo::TYPE_NAME);
    // Spikes and RoundSaw describe the fields of DamagerBehaviour through their own Describe,
    // ahead of their own.
    TypeRegistry::RegisterComponent<Spikes>(Spikes::TYPE_NAME);
    TypeRegistry::RegisterComponent<RoundSaw>(RoundSaw::TYPE_NAME);
    // Not a damager: it only moves its target, so the harm has to come from a component such as
    // RoundSaw on that object.
    TypeRegistry::RegisterComponent<MovingSaw>(MovingSaw::TYPE_NAME);
    TypeRegistry::RegisterComponent<SimpleWind>(SimpleWind::TYPE_NAME);
    TypeRegistry::RegisterComponent<RandomWind>(RandomWind::TYPE_NAME);
    TypeRegistry::RegisterComponent<SnowPlatform>(SnowPlatform::TYPE_NAME);
    TypeRegistry::RegisterComponent<Trampoline>(Trampoline::TYPE_NAME);
    TypeRegistry::RegisterComponent<ScreenParticleFX>(ScreenParticleFX::TYPE_NAME);
    // The points are components too, linked to each other by handles, and a Relocator without a
    // start point stays still.
    TypeRegistry::RegisterComponent<RelocatorPoint>(RelocatorPoint::TYPE_NAME);
    TypeRegistry::RegisterComponent<Relocator>(Relocator::TYPE_NAME);
    TypeRegistry::RegisterComponent<TeleportAnimator>(TeleportAnimator::TYPE_NAME);
    TypeRegistry::RegisterComponent<UISilentMovieText>(UISilentMovieText::TYPE_NAME);
    TypeRegistry::RegisterComponent<FlickardLevel>(FlickardLevel::TYPE_NAME);
    TypeRegistry::RegisterComponent<AchievementTrolled>(AchievementTrolled::TYPE_NAME);
    // One type for two uses: with a level set it is an entrance, without one its trigger does
    // nothing.
    TypeRegistry::RegisterComponent<GorvanniLevel>(GorvanniLevel::TYPE_NAME);
}

} // namespace game
