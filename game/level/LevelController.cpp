#include "game/level/LevelController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/TilemapRenderer.h"
#include "engine/scene/Engine.h"
#include "game/achievements/Achievements.h"
#include "game/achievements/AchievementsMonitor.h"
#include "game/actors/ActorState.h"
#include "game/actors/PlayerController.h"
#include "game/audio/AudioController.h"
#include "game/core/Game.h"
#include "game/core/LoadingScreenUI.h"
#include "game/input/InputController.h"
#include "game/level/CameraController.h"
#include "game/level/IFirstPassOnly.h"
#include "game/level/ILevelDisplay.h"
#include "game/level/LevelEnvironment.h"
#include "game/level/LevelState.h"
#include "game/level/PlayerSpawner.h"

namespace game {

LevelController::LevelController() = default;
// Defined here, where PlayerSpawner.h is included: the header only declares PlayerSpawner, and the
// unique_ptr needs the whole type to delete it.
LevelController::~LevelController() = default;

void LevelController::Describe(eng::TypeBuilder<LevelController>& t) {
    DescribeBase(t);
}

ILevelDisplay* LevelController::UIController() const {
    return ui.Get();
}

LevelController* LevelController::Instance() {
    return BoundLevelState().controller.Get();
}

void LevelController::Start() {
    StartLevel();
}
void LevelController::Update() {
    UpdateLevel();
}

void LevelController::OnDestroy() {
    spawner.reset();
    LevelState* level = FindState<LevelState>(*this);
    if (level && level->controller == this) level->controller.Reset();
    ActorState* actors = FindState<ActorState>(*this);
    if (actors && actors->level.Get() == this) actors->level.Reset();
}

void LevelController::StartLevel() {
    LevelState& level = LevelStateOf(*this);
    level.controller = this;
    ActorStateOf(*this).level = eng::Handle<ILevelProgress>(this, this);

    eng::World& world = gameObject()->GetWorld();
    eng::GameObject* uiObject = world.Find(ILevelDisplay::OBJECT_NAME);
    ILevelDisplay* display = uiObject ? uiObject->GetComponent<ILevelDisplay>() : nullptr;
    ui = eng::Handle<ILevelDisplay>(display, dynamic_cast<eng::Component*>(display));
    if (!ui)
        eng::Log::Warning("LevelController: no display on the object \"UI\"; the level runs without one");
    if (ui) ui->SetMedals(0);

    gameObject()->AddComponent<LevelEnvironment>()->Init(levelSO);

    spawner = std::make_unique<game::PlayerSpawner>(*this);

    if (Game* game = Game::Instance()) game->Pause(true);

    // The opening dialog comes first and opens the choice when it ends; with no dialog (or one refused) the
    // choice opens at once.
    if (ui && !(levelSO && ui->ShowStartDialog(levelSO->dialogOnStart))) ui->ShowSelectChar();

    RemoveSecondPassObjects();
    AchievementsMonitor::Reset();
    OverlapTiles();
}

void LevelController::RemoveSecondPassObjects() {
    Game* game = Game::Instance();
    const SaveData* record = game ? game->PlayerData().SaveData() : nullptr;
    if (!record || record->stage < 1) return;
    eng::World& world = gameObject()->GetWorld();
    for (eng::GameObject* o : world.FindAllWithTag(TAG_MESSAGE))
        world.Destroy(o);
    for (IFirstPassOnly* object : world.FindObjectsOfType<IFirstPassOnly>(true))
        object->LeaveForSecondPass();
}

// Stretches the tiles by 1% along both axes so that neighbours overlap slightly. The other entries
// of each map's matrix are kept.
void LevelController::OverlapTiles() {
    for (eng::TilemapRenderer* map : gameObject()->GetWorld().FindObjectsOfType<eng::TilemapRenderer>(true)) {
        eng::Affine2 m = map->OrientationMatrix();
        m.a = TILE_OVERLAP;
        m.d = TILE_OVERLAP;
        map->SetOrientationMatrix(m);
    }
}

void LevelController::UpdateLevel() {
    if (spawner) spawner->Update();
    Game* game = Game::Instance();
    // The whole choice holds the pause key, the switches too: a pause there would let time run mid-choice.
    bool choosing = spawner && spawner->IsChoosing();
    // A cutscene or a dialog holds the input (listener "null" or "dialog"): a pause there would hand the
    // input to the character on resume, and the dialog would never advance again. A held moment (a title
    // card on screen) refuses the key too: the card ends by itself or by "submit".
    const std::string& listener = InputController::State().listener;
    bool held = listener == InputController::LISTENER_NULL || listener == InputController::LISTENER_DIALOG;
    bool mayPause = game && !game->IsHeld() && (game->IsPause() || !held);
    if (InputController::GetButtonUp(InputController::BUTTON_PAUSE) && !choosing && !isAlreadyComplete &&
        mayPause)
        SetPause(!game->IsPause());
    // A level left behind another window (or minimised) stops in its pause menu, under the same guard as the
    // pause key; the player resumes it from the menu on coming back.
    const eng::InputSystem* input = FindService<eng::InputSystem>();
    if (input && !input->WindowFocused() && !choosing && !isAlreadyComplete && game && !game->IsPause() &&
        !held)
        SetPause(true);
    AchievementsMonitor::Update(eng::Time::deltaTime(services()));
}

void LevelController::TakeMedal() {
    medals += 1;
    // Compared for equality, so the tenth medal triggers it and the eleventh does not.
    if (medals == MEDALS_FOR_ACHIEVEMENT && !Achievements::IsReached("10_MEDALS_IN_LEVEL"))
        Achievements::Reach("10_MEDALS_IN_LEVEL");
    if (ui) ui->SetMedals(medals);
}

void LevelController::TakeGerb() {
    LevelCompleate();
}

void LevelController::StopCamera() {
    if (CameraController* camera = CameraController::instanse()) camera->SetTarget(nullptr);
}

void LevelController::LevelCompleate() {
    if (isAlreadyComplete) return;
    LevelCompleteEvent();
    InputController::State().listener = InputController::LISTENER_NULL;
    StopCamera();
    std::int32_t newMedals = WriteCompletion();
    if (ui) ui->OnLevelComplete(medals, newMedals, 0);
    ReachAbilityAchievements();
    if (levelSO && levelSO->name == GORVANNI_LEVEL && !Achievements::IsReached("GORVANNI"))
        Achievements::Reach("GORVANNI");
    isAlreadyComplete = true;
}

std::int32_t LevelController::WriteCompletion() {
    Game* game = Game::Instance();
    SaveData* record = game ? game->PlayerData().SaveData() : nullptr;
    LevelStats* stats = game ? game->LevelStats() : nullptr;
    // A level started without a save record (loaded directly, with no slot) is still completed, but there is
    // nothing to write the attempt into, so the steps that need the record are skipped.
    if (!record || !stats || !stats->levelSO) {
        eng::Log::Warning("LevelController: the level was completed with no save record; nothing is written");
        return 0;
    }
    const LevelData* entry = record->GetLevel(stats->levelSO->name);
    std::int32_t previous = entry ? entry->medals : 0;
    record->PassLevel(*stats, medals);
    std::shared_ptr<LevelSO> first = game->GetFirstLevel();
    // Only the chain's medals count: a level outside it (the bonus level) neither adds to them nor ends a
    // pass, whatever its own nextLevel says, so finishing it never resets the record.
    if (first && record->chainMedals(first) == first->chainMedalCount() &&
        !Achievements::IsReached("COLLECT_ALL_MEDALS"))
        Achievements::Reach("COLLECT_ALL_MEDALS");
    if (stats->levelSO->EndsChain(first)) {
        if (!Achievements::IsReached("PASS_ALL_LEVELS")) Achievements::Reach("PASS_ALL_LEVELS");
        game->PlayerData().NewStage();
    }
    game->PlayerData().Save();
    return medals - previous > 0 ? medals - previous : 0;
}

// The ability check reads the one controller returned by the first search. If its ability was not
// used, the controllers found by the second search earn the achievement matching their
// descriptor's name; other names are passed over.
void LevelController::ReachAbilityAchievements() {
    eng::World& world = gameObject()->GetWorld();
    PlayerController* onStage = world.FindObjectOfType<PlayerController>();
    if (!onStage || onStage->abilityUsed) return;
    for (PlayerController* character : world.FindObjectsOfType<PlayerController>()) {
        if (!character->playerSO) continue;
        const std::string& kind = character->playerSO->name;
        const char* key = kind == "Marvik"   ? "MARVIK_NOT_USE_ABILITY"
                          : kind == "Gorvan" ? "GORVAN_NOT_USE_ABILITY"
                          : kind == "Drubek" ? "DRUBEK_NOT_USE_ABILITY"
                                             : nullptr;
        if (key && !Achievements::IsReached(key)) Achievements::Reach(key);
    }
}

void LevelController::Player_OnDie() {
    if (isAlreadyComplete) return;
    InputController::State().listener = InputController::LISTENER_NULL;
    if (ui) ui->OnPlayerDeath();
    AudioController::PlaySound(SOUND_FAIL, 1, 1);
    AudioController::MuffleMusic(0.01f, 1, 1);
    StopCamera();
    isAlreadyComplete = true;
}

// Death and completion both set isAlreadyComplete, so a restart after either one needs force.
void LevelController::Restart(bool force) {
    if (!force && isAlreadyComplete) return;
    if (Game* game = Game::Instance()) game->RestartLevel();
}

void LevelController::NextLevel() {
    LoadingScreenUI::Show();
    if (Game* game = Game::Instance()) game->NextLevel();
}

// Changes the game's pause state and tells the display, keeping the two together.
void LevelController::SetPause(bool value) {
    if (Game* game = Game::Instance()) game->Pause(value);
    if (ui) ui->OnPause(value);
}

} // namespace game
