#pragma once
// The one persistent object of the game. Made in the start scene, it survives every scene change, starts the
// global services in a fixed order, owns the player's progress and the statistics of the level attempt under
// way, performs every scene change that starts, restarts or ends a level, and owns the pause flag.

#include "game/audio/AudioController.h"
#include "game/core/EPlatform.h"
#include "game/core/LevelSO.h"
#include "game/core/LevelStats.h"
#include "game/core/PlayerData.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace game {

class Game : public eng::Component {
public:
    static constexpr const char* SCENE_MAIN_MENU = "MainMenu";
    static constexpr const char* SCENE_GAME = "Game";
    static constexpr const char* SCENE_SHOP = "Shop";
    static constexpr const char* SCENE_CREDITS = "Credits";
    static constexpr const char* OUTRO_LEVEL = "SO/Levels/level-outro";

    // The persistent instance (held by the run's CoreState); none until the first Game has started up.
    static Game* Instance();
    // The chain's first level, or none when there is no game object.
    static std::shared_ptr<LevelSO> FirstLevel();

    EPlatform ePlatform = EPlatform::STEAM;
    eng::Handle<AudioController> audioController; // made at start-up, lives for the whole run
    std::shared_ptr<LevelSO> currentLevelSO;      // the level being played or loaded
    std::shared_ptr<LevelSO> firstLevel;          // the chain is followed from here through nextLevel

    bool IsPause() const { return isPause; }
    // A hold stops time like the pause without being the player's pause: a title card holds the action
    // while it shows, and the pause menu opened or closed meanwhile neither ends nor restarts it. Time
    // runs only while neither is on.
    bool IsHeld() const { return isHeld; }
    void Hold(bool hold);
    game::PlayerData& PlayerData() { return playerData; }
    // The current attempt's statistics, or none before the first level start.
    game::LevelStats* LevelStats() { return levelStats ? &*levelStats : nullptr; }

    // Starts a level (loading "Game"), or goes back to the main menu when `levelSO` is none.
    void StartLevel(std::shared_ptr<LevelSO> levelSO);
    // Reloads the level for another try, counting a death.
    void RestartLevel();
    // The current level's next one, or the end of the stage after the chain's last level.
    void NextLevel();
    // After a completed pass: the second pass, the outro, or the main menu.
    void FinishStage();
    void StartNewGame(std::int32_t slot);
    void ContinueGame(std::int32_t slot);
    // Pausing stops time (time scale 0); only a change of state does anything.
    void Pause(bool pause);
    // Time scale 0 or 1 without touching IsPause, for binding to controls.
    void PauseOn();
    void PauseOff();
    std::shared_ptr<LevelSO> GetFirstLevel() const { return firstLevel; }
    // Forgets the current level and stops its statistics, for binding.
    void LevelComplete();

    static void Describe(eng::TypeBuilder<Game>& t);

protected:
    void Start() override;
    void Update() override;

private:
    void OnSceneLoaded(const std::string& scene);
    // Leaving a level: a pending pause is cleared together with the time scale.
    void Resume();
    void LoadScene(const char* scene);

    bool isPause = false;
    bool isHeld = false;
    game::PlayerData playerData;
    std::optional<game::LevelStats> levelStats;
};

} // namespace game
