/*
 * Registers the in-level UI types under the names that data uses for them, and adds three status
 * fields: "saveNotice", "listener" and "screen". The fields are given as callbacks, so each value
 * is looked up when its callback runs, not when RegisterHudTypes does. None of them holds on to an
 * engine or a controller, so they can be added before either exists.
 */
#include "game/ui/HudTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Engine.h"
#include "game/input/InputController.h"
#include "game/run/RunHooks.h"
#include "game/run/RunServices.h"
#include "game/ui/DialogController.h"
#include "game/ui/DialogFrame.h"
#include "game/ui/DialogSO.h"
#include "game/ui/FailedAttemptUI.h"
#include "game/ui/GameplayUI.h"
#include "game/ui/LevelCompleteUI.h"
#include "game/ui/MobileGameplayUI.h"
#include "game/ui/PauseMenuUI.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/SaveNotice.h"
#include "game/ui/ShopButtonUI.h"
#include "game/ui/ShopUI.h"
#include "game/ui/SignUI.h"
#include "game/ui/UIBoss.h"
#include "game/ui/UIController.h"
#include "game/ui/UIMedals.h"
#include "game/ui/UIPlayer.h"
#include "game/ui/UIPlayerMobile.h"
#include "game/ui/UISelectChar.h"

namespace game {

void RegisterHudTypes() {
    using eng::TypeRegistry;
    TypeRegistry::RegisterComponent<UIController>("UIController");
    TypeRegistry::RegisterComponent<GameplayUI>("GameplayUI");
    TypeRegistry::RegisterComponent<MobileGameplayUI>("MobileGameplayUI");
    TypeRegistry::RegisterComponent<UIPlayer>("UIPlayer");
    TypeRegistry::RegisterComponent<UIPlayerMobile>("UIPlayerMobile");
    TypeRegistry::RegisterComponent<UIBoss>("UIBoss");
    TypeRegistry::RegisterComponent<UIMedals>("UIMedals");
    TypeRegistry::RegisterComponent<ProgressBar>("ProgressBar");
    TypeRegistry::RegisterComponent<DialogController>("DialogController");
    TypeRegistry::RegisterComponent<DialogFrame>("DialogFrame");
    TypeRegistry::RegisterComponent<SignUI>("SignUI");
    TypeRegistry::RegisterComponent<UISelectChar>("UISelectChar");
    // DialogSO is an asset of plain data and sits on no game object, so it is registered as a
    // record, unlike the components around it.
    TypeRegistry::RegisterRecord<DialogSO>("DialogSO");
    // The level's screens, and the shop's stand-in they lead to.
    TypeRegistry::RegisterComponent<PauseMenuUI>(PauseMenuUI::TYPE_NAME);
    // From the pause menu on, the name comes from the class's own TYPE_NAME; the literals above
    // have to be kept in step by hand with the names used in data.
    TypeRegistry::RegisterComponent<LevelCompleteUI>(LevelCompleteUI::TYPE_NAME);
    TypeRegistry::RegisterComponent<FailedAttemptUI>(FailedAttemptUI::TYPE_NAME);
    TypeRegistry::RegisterComponent<ShopUI>(ShopUI::TYPE_NAME);
    TypeRegistry::RegisterComponent<ShopButtonUI>(ShopButtonUI::TYPE_NAME);
    TypeRegistry::RegisterComponent<ShopDescriptionMobile>(ShopDescriptionMobile::TYPE_NAME);

    // The notice the player sees while saves fail ("" while they reach the disk).
    AddStatusField("saveNotice", []() -> nlohmann::ordered_json {
        eng::Engine* engine = RunServices().Find<eng::Engine>();
        // Without an engine the field is JSON null, which keeps "no store to ask" apart from "",
        // the answer while saves succeed.
        return engine ? nlohmann::ordered_json(SaveNoticeText(engine->store())) : nlohmann::ordered_json();
    });
    AddStatusField("listener", [] { return nlohmann::ordered_json(InputController::State().listener); });
    AddStatusField("screen", []() -> nlohmann::ordered_json {
        UIController* ui = UIController::instance();
        // Two cases end as null here: no UIController at all, and a controller that reports no
        // screen name.
        std::optional<std::string> name = ui ? ui->ScreenName() : std::nullopt;
        return name ? nlohmann::ordered_json(*name) : nlohmann::ordered_json();
    });
}

} // namespace game
