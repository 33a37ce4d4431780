#pragma once
// Picks the achievement backend for the build's platform and checks, after each unlock, whether the
// platform now knows every other achievement, so that "PLATINA" follows there too.

#include "game/achievements/AchievementSO.h"
#include "game/achievements/IAchievementController.h"
#include "game/achievements/IPlayGamesPlatform.h"
#include "game/core/EPlatform.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class AchievementController {
public:
    static constexpr const char* FOLDER = "SO/Achievement";

    // Called once at start-up. `playGames` is the online service for the GooglePlay backend; without one
    // that backend never signs in, so it sends nothing.
    static void Init(EPlatform ePlatform, std::shared_ptr<IPlayGamesPlatform> playGames = {});
    // The same with a backend of the caller's own (a platform this build does not know, a test's recorder).
    static void Init(std::unique_ptr<IAchievementController> backend);
    // The run's instance (held by the run's AchievementState), none before Init.
    static AchievementController* Instance();

    static void UnlockAchievement(const std::string& SKU);
    static bool IsAchievementAchieved(const std::string& SKU);

    AchievementController(EPlatform ePlatform, std::shared_ptr<IPlayGamesPlatform> playGames);
    explicit AchievementController(std::unique_ptr<IAchievementController> backend)
        : controller(std::move(backend)) {}

    IAchievementController* Controller() { return controller.get(); }
    const std::vector<std::shared_ptr<AchievementSO>>& AchievementSOs() const { return achievementSOs; }

private:
    void CheckPlatina();
    void LoadDescriptors();

    std::unique_ptr<IAchievementController> controller;
    std::vector<std::shared_ptr<AchievementSO>> achievementSOs;
};

} // namespace game
