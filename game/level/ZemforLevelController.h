#pragma once
// The Zemfor fight: a boss level that sends Zemfor out every intervalSpawn seconds at one of its spawn
// points, chosen at random (an attempt while he is still out is skipped), fires and reloads its rocket
// launchers for the level's buttons, and shows his icon on the boss bar. His death stops the spawns; the
// boss level completes the fight.
#include "game/bosses/RocketLauncher.h"
#include "game/bosses/Zemfor.h"
#include "game/core/SimpleTimer.h"
#include "game/level/BossLevelController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

namespace game {

class ZemforLevelController : public BossLevelController {
public:
    static constexpr int ZEMFOR_ICON = 2;

    float intervalSpawn = 20;
    // Seconds to his first appearance; below 0, a whole interval.
    float firstSpawn = -1;
    std::vector<eng::Handle<RocketLauncher>> launchers;
    std::vector<eng::Handle<eng::GameObject>> spawns;

    static void Describe(eng::TypeBuilder<ZemforLevelController>& t) {
        DescribeBase(t);
        t.Field("intervalSpawn", &ZemforLevelController::intervalSpawn)
            .Field("firstSpawn", &ZemforLevelController::firstSpawn)
            .Field("launchers", &ZemforLevelController::launchers)
            .Field("spawns", &ZemforLevelController::spawns);
        t.Op("ReloadRockets", &ZemforLevelController::ReloadRockets)
            .Op("LaunchRockets", &ZemforLevelController::LaunchRockets);
    }

    Zemfor* Boss() const { return zemfor.Get(); }
    const SimpleTimer& SpawnTimer() const { return zemforSpawnTimer; }

    void ReloadRockets();
    void LaunchRockets();

protected:
    void StartLevel() override;
    void UpdateLevel() override;

private:
    void OnZemforSpawn();
    void OnZemforDie();

    eng::Handle<Zemfor> zemfor;
    SimpleTimer zemforSpawnTimer;
    bool reportedNoSpawns = false;
};

} // namespace game
