#include "game/ui/UIController.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "game/audio/AudioController.h"
#include "game/core/Game.h"
#include "game/input/InputController.h"
#include "game/lang/Lang.h"
#include "game/level/LevelController.h"
#include "game/ui/FaderUI.h"
#include "game/ui/UIMedals.h"
#include "game/ui/UIState.h"

#include <cmath>

namespace game {

UIController* UIController::instance() {
    return BoundUIState().controller.Get();
}

bool UIController::IsMobileLayout() {
    return BoundUIState().mobileLayout;
}

namespace {
// A stick pushed this far counts as the player reaching for a pad.
constexpr float PAD_PUSH = 0.5f;
constexpr int MOUSE_BUTTONS = 3;
// Steps summed in float leave a crumb: 180 frames of the 3-second countdown may end a hair above 0, and a
// tenth of a millisecond must not cost a whole frame.
constexpr float CRUMB = 1e-4f;

// Takes one physics step off a running countdown; true on the frame it runs out.
bool RunsOut(float& timeLeft) {
    if (timeLeft <= 0) return false;
    timeLeft -= eng::Time::fixedDeltaTime();
    if (timeLeft > CRUMB) return false;
    timeLeft = 0;
    return true;
}

bool TouchBegan(const eng::Services& services) {
    for (const eng::Touch& touch : eng::Input::Touches(services))
        if (touch.phase == eng::TouchPhase::Began) return true;
    return false;
}

bool KeyOrPadUsed(const eng::Services& services) {
    if (std::fabs(eng::Input::GetAxisRaw(services, eng::NamedAxis::Horizontal)) > PAD_PUSH) return true;
    if (!eng::Input::AnyKeyDown(services)) return false;
    // A click says nothing about the device: on a phone a tap may arrive as a click too.
    for (int b = 0; b < MOUSE_BUTTONS; ++b)
        if (eng::Input::GetMouseButtonDown(services, b)) return false;
    return true;
}
} // namespace

void UIController::Describe(eng::TypeBuilder<UIController>& t) {
    t.Field("canvas", &UIController::canvas)
        .Field("gameplay", &UIController::gameplay)
        .Field("mobilegameplay", &UIController::mobilegameplay)
        .Field("levelComplete", &UIController::levelComplete)
        .Field("failedAttempt", &UIController::failedAttempt)
        .Field("selectChar", &UIController::selectChar)
        .Field("pauseMenu", &UIController::pauseMenu)
        .Field("restartCountdown", &UIController::restartCountdown)
        .Field("restartTimeout", &UIController::restartTimeout);
    t.Op("HideAll", &UIController::HideAll)
        .Op("ShowGameplayUI", &UIController::ShowGameplayUI)
        .Op("ShowSelectChar", &UIController::ShowSelectChar)
        .Op("ShowDialogUI", &UIController::ShowDialogUI)
        .Op("StartDialogOver", &UIController::StartDialogOver)
        .Op("FinalDialogOver", &UIController::FinalDialogOver)
        .Op("OnPause", &UIController::OnPause)
        .Op("OnPlayerDeath", &UIController::OnPlayerDeath)
        .Op("ShowLevelResults", &UIController::ShowLevelResults);
}

void UIController::Awake() {
    // Known from creation, so a level made in the same frame as the scene finds its display.
    UIState& state = UIStateOf(*this);
    state.controller = this;
    desktopGameplay = gameplay;
    for (game::GameplayUI* panel : {desktopGameplay.Get(), mobilegameplay.Get()}) {
        if (!panel) continue;
        playerRelay.targets.push_back(panel->uIPlayer);
        bossRelay.targets.push_back(panel->uIBoss);
    }
    if (!state.layoutChosen) {
        Game* game = Game::Instance();
        state.mobileLayout = game && game->ePlatform != EPlatform::STEAM;
    }
    UseMobileLayout(state.mobileLayout);
    // Made here rather than on the first frame: the level may open its dialog before this display starts.
    CreateDialogController();
}

void UIController::Start() {
    UIStateOf(*this).controller = this;
    if (PauseMenuUI* menu = pauseMenu.Get()) menu->SetActive(false);
}

void UIController::OnDestroy() {
    UIState* state = FindState<UIState>(*this);
    if (state && state->controller == this) state->controller.Reset();
}

void UIController::CreateDialogController() {
    if (dialog) return;
    // A display set up without its templates (a bare test scene) simply has no dialogs.
    eng::Resources* resources = FindService<eng::Resources>();
    if (!resources || !resources->Exists(DialogController::TEMPLATE, ".json")) return;
    eng::GameObject* parent = CanvasObject() ? CanvasObject() : gameObject();
    eng::GameObject* made = eng::Instantiate(services(), DialogController::TEMPLATE, std::nullopt, parent);
    if (!made) return;
    made->transform().SetParent(&parent->transform(), false);
    // Over the sign panels, under the fader: a dialog hides the signs, and a fade covers a dialog too.
    if (eng::Transform* fader = parent->transform().Find(FADER_NAME))
        made->transform().SetSiblingIndex(fader->SiblingIndex());
    dialog = made->GetComponent<DialogController>();
    if (!dialog)
        eng::Log::Error(std::string("UIController: ") + DialogController::TEMPLATE +
                        " has no DialogController");
    made->SetActive(false);
}

eng::GameObject* UIController::CanvasObject() const {
    if (game::CanvasUI* c = canvas.Get()) return c->gameObject();
    eng::Transform* child = transform().Find(CANVAS_NAME);
    return child ? child->gameObject() : nullptr;
}

void UIController::UpdateBarSize(const PlayerController& playerController) {
    playerRelay.UpdateBarSize(playerController);
}

void UIController::ShowBossDisplay(bool show) {
    for (game::GameplayUI* panel : {desktopGameplay.Get(), mobilegameplay.Get()})
        if (panel) panel->ShowBoss(show);
}

void UIController::SetMedals(std::int32_t count) {
    medals = count;
    medalsText = UIMedals::Format(count);
    for (game::GameplayUI* panel : {desktopGameplay.Get(), mobilegameplay.Get()})
        if (panel && panel->uIMedals) panel->uIMedals->SetMedals(count);
}

void UIController::HideAll() {
    visible = EVisiblePanel::NONE;
    eng::GameObject* root = CanvasObject();
    if (!root) return;
    for (eng::Transform* child : root->transform().Children()) {
        const std::string& name = child->gameObject()->Name();
        if (name == FADER_NAME || name == SIGN_CONTAINER_NAME) continue;
        child->gameObject()->SetActive(false);
    }
}

void UIController::SetGameplayVisible(bool show) {
    if (game::GameplayUI* panel = gameplay.Get()) panel->gameObject()->SetActive(show);
}

void UIController::ShowGameplayUI() {
    HideAll();
    SetGameplayVisible(true);
    visible = EVisiblePanel::GAMEPLAY;
}

void UIController::ShowSelectChar() {
    HideAll();
    if (eng::GameObject* panel = selectChar.Get()) panel->SetActive(true);
    visible = EVisiblePanel::SELECT_CHAR;
}

void UIController::ShowDialogUI() {
    HideAll();
    if (DialogController* layer = dialog.Get()) layer->gameObject()->SetActive(true);
    visible = EVisiblePanel::DIALOG;
}

void UIController::StartDialogOver() {
    if (UIController* ui = instance()) ui->ShowSelectChar();
}

void UIController::FinalDialogOver() {
    HideAll();
    if (LevelCompleteUI* screen = levelComplete.Get()) screen->Show();
    visible = EVisiblePanel::LEVEL_COMPLETE;
}

void UIController::OnPause(bool value) {
    HideAll();
    if (value) {
        InputController::State().listener = InputController::LISTENER_MENU;
        visible = EVisiblePanel::PAUSE_MENU;
    } else {
        InputController::State().listener = InputController::LISTENER_PLAYER;
        ShowGameplayUI();
    }
    if (PauseMenuUI* menu = pauseMenu.Get()) menu->SetActive(value);
}

void UIController::OnPlayerDeath() {
    restartTimeout = RESTART_TIMEOUT;
    ShowRestartCountdown();
    // Clear for two, dark over the last one: the restart comes just as the screen turns opaque.
    if (FaderUI* fader = FaderUI::GetInstance()) fader->In(FADE_DELAY);
}

void UIController::ShowRestartCountdown() {
    eng::Text* text = restartCountdown.Get();
    if (!text) return;
    const bool shown = restartTimeout > 0;
    text->gameObject()->SetActive(shown);
    if (shown) text->SetText(Lang::Get(RESTART_KEY, "(value)", static_cast<int>(std::ceil(restartTimeout))));
}

void UIController::OnLevelComplete(std::int32_t medalsCount, std::int32_t newMedals, float delay) {
    HideAll();
    SetGameplayVisible(false);
    if (delay > 0) {
        medalsDelay = medalsCount;
        newMedalsDelay = newMedals;
        olevelCompleteDelay = delay;
        return;
    }
    resultMedals = medalsCount;
    resultNewMedals = newMedals;
    Game* game = Game::Instance();
    if (LevelCompleteUI* screen = levelComplete.Get())
        if (game && game->LevelStats()) screen->Init(*game->LevelStats(), medalsCount, newMedals);
    LevelController* level = LevelController::Instance();
    std::string closing = level && level->levelSO ? level->levelSO->dialogOnFinish : std::string();
    eng::Handle<UIController> self(this);
    if (ShowDialogThen(closing, [self] {
            // The dialog hands the input back to the character, but the attempt is over: nobody plays on
            // behind the results, just as when there is no closing dialog.
            InputController::State().listener = InputController::LISTENER_NULL;
            if (UIController* ui = self.Get()) ui->ShowLevelResults();
        }))
        return;
    ShowLevelResults();
}

void UIController::ShowLevelResults() {
    AudioController::PlaySound(SOUND_WIN, 0.5f, 1);
    AudioController::MuffleMusic(0.01f, 3, 5);
    FinalDialogOver();
}

bool UIController::ShowStartDialog(const std::string& dialogPath) {
    return ShowDialogThen(dialogPath, [] {
        if (UIController* ui = instance()) ui->StartDialogOver();
    });
}

bool UIController::ShowDialogThen(const std::string& dialogPath, std::function<void()> then) {
    if (dialogPath.empty()) return false;
    CreateDialogController();
    DialogController* layer = dialog.Get();
    eng::Resources* resources = FindService<eng::Resources>();
    if (!layer || !resources) {
        eng::Log::Warning("UIController: no dialog controller; the dialog " + dialogPath + " is not shown");
        return false;
    }
    std::shared_ptr<DialogSO> asset = resources->Load<DialogSO>(dialogPath);
    if (!asset) return false;
    return layer->ShowDialog(asset, std::move(then));
}

std::optional<std::string> UIController::ScreenName() const {
    switch (visible) {
    case EVisiblePanel::GAMEPLAY:
        return "gameplay";
    case EVisiblePanel::SELECT_CHAR:
        return "select";
    case EVisiblePanel::DIALOG:
        return "dialog";
    case EVisiblePanel::PAUSE_MENU:
        return "pause";
    case EVisiblePanel::LEVEL_COMPLETE:
        return "complete";
    case EVisiblePanel::NONE:
        break;
    }
    return std::nullopt;
}

void UIController::UseMobileLayout(bool mobile) {
    UIState& state = UIStateOf(*this);
    state.mobileLayout = mobile;
    state.layoutChosen = true;
    game::GameplayUI* from = gameplay.Get();
    game::GameplayUI* to = mobile ? mobilegameplay.Get() : desktopGameplay.Get();
    if (!to) to = from ? from : (mobile ? desktopGameplay.Get() : mobilegameplay.Get());
    if (to == from || !to) return;
    // The title carries over, so a switch in the first seconds neither repeats nor cuts it.
    if (from) {
        to->missionNamePhase = from->missionNamePhase;
        if (from->missionName && to->missionName)
            to->missionName->gameObject()->SetActive(from->missionName->gameObject()->ActiveSelf());
    }
    bool up = from && from->gameObject()->ActiveSelf();
    if (from) from->gameObject()->SetActive(false);
    gameplay = to;
    to->gameObject()->SetActive(up);
}

void UIController::DetectDevice() {
    if (TouchBegan(services())) {
        if (!IsMobileLayout()) UseMobileLayout(true);
    } else if (IsMobileLayout() && KeyOrPadUsed(services())) {
        UseMobileLayout(false);
    }
}

void UIController::Update() {
    DetectDevice();
    // Presentation countdowns: they run on during pause, one physics step per frame.
    const bool counting = restartTimeout > 0;
    if (RunsOut(restartTimeout))
        if (LevelController* level = LevelController::Instance()) level->Restart(true);
    if (counting) ShowRestartCountdown();
    if (RunsOut(olevelCompleteDelay)) OnLevelComplete(medalsDelay, newMedalsDelay, 0);
}

} // namespace game
