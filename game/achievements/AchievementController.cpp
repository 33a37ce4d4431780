/*
 * Routes achievement unlocks to a platform backend through static functions that work on the bound
 * run's instance. Init creates the instance and then loads the achievement assets;
 * UnlockAchievement passes the key on and afterwards looks whether the platinum key is due. Before
 * Init, or with no backend, unlocking does nothing and queries return false.
 */
#include "game/achievements/AchievementController.h"

#include "game/achievements/AchievementState.h"
#include "game/achievements/Achievements.h"
#include "game/achievements/GPAchievementController.h"
#include "game/achievements/SteamAchievementController.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/run/RunServices.h"

namespace game {
namespace {

// Stands in for the service where the build has none: sign-in never answers, so nothing is sent.
class NoPlayGamesPlatform : public IPlayGamesPlatform {
public:
    void Initialize() override {}
    void Activate() override {}
    // The callback is dropped without being called, not answered with false.
    void Authenticate(std::function<void(bool)>) override {}
    void LoadAchievements(std::function<void(const std::vector<PlayGamesAchievement>&)>) override {}
    void ReportProgress(const std::string&, double, std::function<void(bool)>) override {}
};

} // namespace

AchievementController::AchievementController(EPlatform ePlatform,
                                             std::shared_ptr<IPlayGamesPlatform> playGames) {
    switch (ePlatform) {
    case EPlatform::GooglePlay:
        if (!playGames) {
            eng::Log::Warning("AchievementController: no online achievement service in this build");
            playGames = std::make_shared<NoPlayGamesPlatform>();
        }
        controller = std::make_unique<GPAchievementController>(std::move(playGames));
        break;
    case EPlatform::STEAM:
        controller = std::make_unique<SteamAchievementController>();
        break;
    // No backend here: controller stays null, which the static functions check for.
    case EPlatform::AppStore:
        break;
    }
}

AchievementController* AchievementController::Instance() {
    return BoundAchievementState().controller.get();
}

void AchievementController::Init(EPlatform ePlatform, std::shared_ptr<IPlayGamesPlatform> playGames) {
    auto& instance = BoundAchievementState().controller;
    // A second Init replaces the earlier instance, so pointers obtained from Instance() before it
    // dangle.
    instance = std::make_unique<AchievementController>(ePlatform, std::move(playGames));
    instance->LoadDescriptors();
}

void AchievementController::Init(std::unique_ptr<IAchievementController> backend) {
    auto& instance = BoundAchievementState().controller;
    instance = std::make_unique<AchievementController>(std::move(backend));
    instance->LoadDescriptors();
}

void AchievementController::LoadDescriptors() {
    if (eng::Engine* engine = RunServices().Find<eng::Engine>())
        achievementSOs = engine->resources().LoadAll<AchievementSO>(FOLDER);
}

void AchievementController::UnlockAchievement(const std::string& SKU) {
    AchievementController* instance = Instance();
    if (!instance || !instance->controller) return;
    instance->controller->UnlockAchievement(SKU);
    // The key comparison ends the recursion: CheckPlatina calls back into this function with
    // PLATINA, which must not start another check.
    if (SKU != Achievements::PLATINA && !IsAchievementAchieved(Achievements::PLATINA))
        instance->CheckPlatina();
}

bool AchievementController::IsAchievementAchieved(const std::string& SKU) {
    AchievementController* instance = Instance();
    if (!instance || !instance->controller) return false;
    return instance->controller->IsAchievementAchieved(SKU);
}

// Needs a non-null controller, which UnlockAchievement has checked. It asks the backend, not the
// saved list, so the platform's own view decides. With assets A, B and PLATINA, reaching A alone
// returns at B; once B is known as well, the loop finishes and PLATINA is unlocked.
void AchievementController::CheckPlatina() {
    // PLATINA is left out of the condition, since it would otherwise wait for itself.
    for (auto& so : achievementSOs)
        if (so->name != Achievements::PLATINA && !controller->IsAchievementAchieved(so->name)) return;
    UnlockAchievement(Achievements::PLATINA);
}

} // namespace game
