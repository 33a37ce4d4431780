#include "game/lang/LangTypes.h"

#include "game/core/RunHooks.h"
#include "game/lang/Lang.h"
#include "game/lang/LanguageSelectUI.h"
#include "game/lang/Translate.h"

#include "engine/assets/TypeRegistry.h"

namespace game {

void RegisterLangTypes() {
    eng::TypeRegistry::RegisterComponent<Translate>(Translate::TYPE_NAME);
    eng::TypeRegistry::RegisterComponent<LanguageSelectUI>(LanguageSelectUI::TYPE_NAME);
    AddStatusField("language", [] { return nlohmann::ordered_json(Lang::State().current); });
}

} // namespace game
