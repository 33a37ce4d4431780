#include "game/core/Game.h"

#include "engine/core/Random.h"

#include "game/audio/AudioController.h"
#include "game/core/CoreState.h"
#include "game/core/LevelLoader.h"
#include "game/core/LoadingScreenUI.h"
#include "game/core/ResDB.h"
#include "game/cutscenes/CutsceneState.h"
#include "game/input/InputController.h"
#include "game/lang/Lang.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"

namespace game {

Game* Game::Instance() {
    return BoundCoreState().game.Get();
}

std::shared_ptr<LevelSO> Game::FirstLevel() {
    Game* game = Instance();
    return game ? game->firstLevel : nullptr;
}

void Game::Start() {
    // First of all the scene's loading screen, so that a later scene carrying a game object has one too.
    LoadingScreenUI::Create();
    if (Instance()) {
        FindService<eng::Engine>()->world().Destroy(gameObject());
        return;
    }
    CoreStateOf(*this).game = this;
    FindService<eng::Engine>()->scenes().MarkPersistent(gameObject());
    InputController::Init();
    Lang::Init();
    ResDB::Init();
    audioController = AudioController::Create(FindService<eng::Engine>());
    isPause = false;
    eng::Handle<Game> self(this);
    FindService<eng::Engine>()->scenes().sceneLoaded.Add([self](const std::string& scene) {
        if (Game* game = self.Get()) game->OnSceneLoaded(scene);
    });
    playerData = game::PlayerData();
    if (const auto& startBackends = CoreStateOf(*this).startBackends) startBackends(ePlatform);
}

void Game::Update() {
    // Fixed steps rather than frame time: paused time, dialogs and the character choice count too.
    if (levelStats) levelStats->IncreaseElapsedTime(eng::Time::fixedDeltaTime());
}

void Game::OnSceneLoaded(const std::string&) {
    if (FindService<eng::Engine>()->scenes().ActiveSceneName() != SCENE_GAME || !currentLevelSO) return;
    if (LevelLoader::Load(currentLevelSO->name) || !LevelLoader::HasContent(currentLevelSO->name)) return;
    // The loader has named the broken file; a level that is not there cannot be played.
    eng::Log::Error("Game: the level " + currentLevelSO->name + " cannot be built; back to the main menu");
    currentLevelSO.reset();
    levelStats.reset();
    InputController::State().listener = InputController::LISTENER_PLAYER;
    Resume();
    LoadScene(SCENE_MAIN_MENU);
}

void Game::StartLevel(std::shared_ptr<LevelSO> levelSO) {
    CutsceneStateOf(*this).introShowed = false;
    CutsceneStateOf(*this).introWanted = false;
    currentLevelSO = std::move(levelSO);
    Hold(false);
    if (currentLevelSO) {
        levelStats.emplace(currentLevelSO);
        // Every level starts its random numbers afresh from the run's seed, so what happens in it does not
        // hang on the levels played before (a recorded way through plays the same in the whole game).
        if (auto* engine = FindService<eng::Engine>()) eng::Random::SeedAll(engine->Config().seed);
        LoadScene(SCENE_GAME);
        return;
    }
    Resume();
    LoadScene(SCENE_MAIN_MENU);
}

void Game::RestartLevel() {
    InputController::State().listener = InputController::LISTENER_PLAYER;
    if (levelStats) levelStats->IncreaseDeathCounter();
    Hold(false);
    if (currentLevelSO) {
        LoadScene(SCENE_GAME);
        return;
    }
    Resume();
    LoadScene(SCENE_MAIN_MENU);
}

void Game::NextLevel() {
    if (!currentLevelSO || !currentLevelSO->nextLevel) {
        // The end of the chain ends the pass; a level outside the chain goes back to the menu.
        if (currentLevelSO && !currentLevelSO->EndsChain(firstLevel)) {
            StartLevel(nullptr);
            return;
        }
        FinishStage();
        return;
    }
    StartLevel(currentLevelSO->nextLevel);
}

void Game::FinishStage() {
    const game::SaveData* record = playerData.SaveData();
    // Without a record no pass was completed: that is the main-menu case below.
    int stage = record ? record->stage : 0;
    if (stage == 1) {
        StartLevel(firstLevel);
        // The next pass opens with the intro again, in its second-pass words.
        CutsceneStateOf(*this).introWanted = true;
        return;
    }
    Resume();
    LoadingScreenUI::Show();
    if (stage == 2) {
        StartLevel(FindService<eng::Engine>()->resources().Load<LevelSO>(OUTRO_LEVEL));
        return;
    }
    LoadScene(SCENE_MAIN_MENU);
}

void Game::StartNewGame(std::int32_t slot) {
    playerData.NewGame(slot);
    StartLevel(firstLevel);
    // A new game opens with the intro; the level selection starts the same level without it.
    CutsceneStateOf(*this).introWanted = true;
}

void Game::ContinueGame(std::int32_t slot) {
    playerData.Load(slot);
    InputController::State().listener = InputController::LISTENER_PLAYER;
    const game::SaveData* record = playerData.SaveData();
    StartLevel(record ? record->lastAvaliableLevel(firstLevel) : nullptr);
}

void Game::Pause(bool pause) {
    if (pause == isPause) return;
    isPause = pause;
    eng::Time::SetTimeScale(services(), isPause || isHeld ? 0.0f : 1.0f);
}

void Game::Hold(bool hold) {
    if (hold == isHeld) return;
    isHeld = hold;
    eng::Time::SetTimeScale(services(), isPause || isHeld ? 0.0f : 1.0f);
}

void Game::PauseOn() {
    eng::Time::SetTimeScale(services(), 0);
}

void Game::PauseOff() {
    eng::Time::SetTimeScale(services(), 1);
}

void Game::LevelComplete() {
    currentLevelSO.reset();
    // The statistics object itself stays in place until the next StartLevel, so its totals can
    // still be read.
    if (levelStats) levelStats->Finish();
}

void Game::Resume() {
    // Leaving a level ends its hold as well: a card cut short by a scene change must not freeze the next one.
    if (!isPause && !isHeld) return;
    isPause = false;
    isHeld = false;
    eng::Time::SetTimeScale(services(), 1);
}

void Game::LoadScene(const char* scene) {
    FindService<eng::Engine>()->scenes().LoadSceneAsync(scene);
}

void Game::Describe(eng::TypeBuilder<Game>& t) {
    t.Field("ePlatform", &Game::ePlatform).Field("firstLevel", &Game::firstLevel);
    t.Op("RestartLevel", &Game::RestartLevel).Op("NextLevel", &Game::NextLevel);
    t.Op("FinishStage", &Game::FinishStage).Op("StartNewGame", &Game::StartNewGame);
    t.Op("ContinueGame", &Game::ContinueGame).Op("Pause", &Game::Pause);
    t.Op("PauseOn", &Game::PauseOn).Op("PauseOff", &Game::PauseOff).Op("LevelComplete", &Game::LevelComplete);
}

} // namespace game
