/*
 * Registers Translate under its type name and a status field whose function reads the current
 * language when it runs, not at registration.
 */
#include "game/lang/LangTypes.h"

#include "game/lang/Lang.h"
#include "game/lang/Translate.h"
#include "game/run/RunHooks.h"

#include "engine/core/TypeRegistry.h"

namespace game {

void RegisterLangTypes() {
    eng::TypeRegistry::RegisterComponent<Translate>(Translate::TYPE_NAME);
    AddStatusField("language", [] { return nlohmann::ordered_json(Lang::State().current); });
}

} // namespace game
