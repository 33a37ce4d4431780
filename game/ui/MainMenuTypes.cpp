/*
 * Makes the main menu's component types known to the type registry and adds a "menu" entry to the
 * status fields. The registrations tie each class to a name, taken from its TYPE_NAME or written
 * out here. The status entry is a callback that reports the name of the object whose screen is up,
 * checking the language selector before the menu's other frames.
 */
#include "game/ui/MainMenuTypes.h"

#include "game/cutscenes/CreditsGroundScript.h"
#include "game/cutscenes/CreditsUnitController.h"
#include "game/ui/ControlsUI.h"
#include "game/ui/CreditsController.h"
#include "game/ui/CreditsRoll.h"
#include "game/ui/LanguageSelectUI.h"
#include "game/ui/LevelSelectorUI.h"
#include "game/ui/MainMenuBackground.h"
#include "game/ui/MainMenuDevelopers.h"
#include "game/ui/MainMenuUI.h"
#include "game/ui/SettingsUI.h"
#include "game/ui/SlotSelectUI.h"
#include "game/ui/SlotUI.h"

#include "game/run/RunHooks.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void RegisterMainMenuTypes() {
    eng::TypeRegistry::RegisterComponent<MainMenuDevelopers>("MainMenuDevelopers");
    eng::TypeRegistry::RegisterComponent<MainMenuBackground>("MainMenuBackground");
    eng::TypeRegistry::RegisterComponent<MainMenuUI>(MainMenuUI::TYPE_NAME);
    eng::TypeRegistry::RegisterComponent<SlotSelectUI>("SlotSelectUI");
    eng::TypeRegistry::RegisterComponent<SlotUI>("SlotUI");
    eng::TypeRegistry::RegisterComponent<SettingsUI>("SettingsUI");
    eng::TypeRegistry::RegisterComponent<ControlsUI>(ControlsUI::TYPE_NAME);
    eng::TypeRegistry::RegisterComponent<ControlRowUI>(ControlRowUI::TYPE_NAME);
    eng::TypeRegistry::RegisterComponent<LevelSelectorUI>("LevelSelectorUI");
    eng::TypeRegistry::RegisterComponent<CreditsController>(CreditsController::TYPE_NAME);
    eng::TypeRegistry::RegisterComponent<CreditsRoll>(CreditsRoll::TYPE_NAME);
    eng::TypeRegistry::RegisterComponent<CreditsGroundScript>(CreditsGroundScript::TYPE_NAME);
    eng::TypeRegistry::RegisterComponent<CreditsUnitController>(CreditsUnitController::TYPE_NAME);
    eng::TypeRegistry::RegisterComponent<LanguageSelectUI>(LanguageSelectUI::TYPE_NAME);
    // Which of the main menu's screens a run ended on ("Slots", "Language Select"...), null outside the menu.
    AddStatusField("menu", []() -> nlohmann::ordered_json {
        // The menu is looked up on every call and nothing is captured, so registration needs no
        // menu to exist. The callback spells out its return type because it returns both nullptr,
        // which becomes a JSON null, and strings.
        MainMenuUI* menu = MainMenuUI::instance();
        if (!menu) return nullptr;
        // The selector hides the whole menu, whatever screen of it was up.
        if (LanguageSelectUI* selector = menu->languageSelect.Get();
            selector && selector->gameObject()->ActiveSelf())
            return selector->gameObject()->Name();
        // Reached only when the language selector is missing or its object is inactive. A menu
        // with no visible frame also reports null, so null alone does not prove that the menu is
        // gone.
        FrameUI* frame = menu->VisibleFrame();
        if (!frame) return nullptr;
        return frame->gameObject()->Name();
    });
}

} // namespace game
