#pragma once
// The owner of a level attempt: sets the level up (display, music, sky, spawner, pause for the character
// choice, second-pass clean-up, tile overlap), counts medals, handles the pause key (and pauses when the
// window loses focus), and ends the attempt once, either by the character's death (restart) or by completion
// (the record is written).

#include "game/actors/ILevelProgress.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/LevelSO.h"

#include <cstdint>
#include <memory>

namespace game {

class ILevelDisplay;
class PlayerSpawner;

using CompDel = eng::MulticastDel<>;

class LevelController : public eng::Component, public ILevelProgress {
public:
    static constexpr const char* TAG_MESSAGE = "message";
    static constexpr const char* SOUND_FAIL = "fail";
    static constexpr float TILE_OVERLAP = 1.01f;
    static constexpr std::int32_t MEDALS_FOR_ACHIEVEMENT = 10;
    static constexpr const char* GORVANNI_LEVEL = "level-gorvanni";

    std::shared_ptr<LevelSO> levelSO;
    CompDel LevelCompleteEvent;
    std::int32_t medals = 0;
    bool isAlreadyComplete = false;

    LevelController();

    bool HasEnded() const override { return isAlreadyComplete; }
    ~LevelController() override;

    static void Describe(eng::TypeBuilder<LevelController>& t);
    template <class B> static void DescribeBase(B& t) {
        t.Field("LevelSO", &LevelController::levelSO);
        t.Op("TakeMedal", &LevelController::TakeMedal)
            .Op("TakeGerb", &LevelController::TakeGerb)
            .Op("Player_OnDie", &LevelController::Player_OnDie)
            .Op("Restart", &LevelController::Restart)
            .Op("NextLevel", &LevelController::NextLevel)
            .Op("SetPause", &LevelController::SetPause);
    }

    // The level up now (held by the run's LevelState), none outside a level.
    static LevelController* Instance();
    // The level's display (the UIController on the scene object "UI"), or none when the scene has none.
    ILevelDisplay* UIController() const;
    game::PlayerSpawner* PlayerSpawner() const { return spawner.get(); }

    void TakeMedal();
    void TakeGerb();
    void Player_OnDie();
    void Restart(bool force);
    void NextLevel();
    void SetPause(bool value);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    virtual void StartLevel();
    virtual void UpdateLevel();
    virtual void LevelCompleate();

private:
    void RemoveSecondPassObjects();
    void OverlapTiles();
    // Writes the attempt into the save record and returns the medals above the record's previous best.
    std::int32_t WriteCompletion();
    void ReachAbilityAchievements();
    void StopCamera();

    eng::Handle<ILevelDisplay> ui;
    std::unique_ptr<game::PlayerSpawner> spawner;
};

} // namespace game
