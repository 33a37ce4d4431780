#include "game/objects/ObjectsTypes.h"

#include "game/objects/AidKit.h"
#include "game/objects/Gerb.h"
#include "game/objects/Medal.h"
#include "game/objects/Sign.h"

#include "engine/core/TypeRegistry.h"

namespace game {

void RegisterObjectsTypes() {
    using eng::TypeRegistry;
    TypeRegistry::RegisterComponent<AidKit>(AidKit::TYPE_NAME);
    TypeRegistry::RegisterComponent<Medal>(Medal::TYPE_NAME);
    TypeRegistry::RegisterComponent<Gerb>(Gerb::TYPE_NAME);
    TypeRegistry::RegisterComponent<Sign>(Sign::TYPE_NAME);
}

} // namespace game
