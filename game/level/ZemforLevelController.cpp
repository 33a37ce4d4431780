/*
 * Runs the fight on one repeating timer. StartLevel checks the boss, hides him and starts the
 * timer; UpdateLevel advances it, and its callback, OnZemforSpawn, restarts it and may place him
 * at a random spawn point before starting his cycle. His death switches the timer off.
 */
#include "game/level/ZemforLevelController.h"

#include "game/actors/IUIBoss.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void ZemforLevelController::StartLevel() {
    BossLevelController::StartLevel();
    const std::string level = levelSO ? levelSO->name : gameObject()->Name();
    // The cast gives null both for an unset boss and for one of another type; the early return
    // then comes before any timer is set up.
    zemfor = dynamic_cast<Zemfor*>(boss.Get());
    if (!zemfor) {
        eng::Log::Error("ZemforLevelController: the boss of the level " + level +
                        (boss ? " is not a Zemfor" : " is not set") + "; nobody is sent out");
        return;
    }
    zemfor->Hide();
    // The callbacks hold a handle instead of this, so one that outlives the controller does
    // nothing.
    eng::Handle<ZemforLevelController> self(this);
    zemforSpawnTimer = SimpleTimer(
        [self] {
            if (ZemforLevelController* c = self.Get()) c->OnZemforSpawn();
        },
        intervalSpawn);
    // With firstSpawn 5 and intervalSpawn 20 the timer starts on 5, then takes 20 as its duration
    // for later restarts. A firstSpawn of 0 counts as given, not as unset.
    zemforSpawnTimer.Start(firstSpawn >= 0 ? firstSpawn : intervalSpawn);
    zemforSpawnTimer.SetDuration(intervalSpawn);
    if (Enemy* record = zemfor->EnemyRecord())
        record->OnDie.Add([self] {
            if (ZemforLevelController* c = self.Get()) c->OnZemforDie();
        });
    if (IUIBoss* display = BossDisplay()) display->SetIcon(ZEMFOR_ICON);
}

void ZemforLevelController::UpdateLevel() {
    BossLevelController::UpdateLevel();
    zemforSpawnTimer.Update(eng::Time::deltaTime(services()));
}

void ZemforLevelController::OnZemforSpawn() {
    // Restarted before the checks below, so a skipped attempt is still followed by another.
    zemforSpawnTimer.Start();
    Zemfor* z = zemfor.Get();
    if (!z || !z->IsAlive() || z->IsVisible()) return;
    std::vector<eng::GameObject*> points;
    for (const eng::Handle<eng::GameObject>& s : spawns)
        if (eng::GameObject* p = s.Get()) points.push_back(p);
    if (points.empty()) {
        // He still comes, where the map put him, so the fight can be won.
        if (!reportedNoSpawns)
            eng::Log::Error("ZemforLevelController: the level " +
                            (levelSO ? levelSO->name : gameObject()->Name()) +
                            " lists no spawn points; Zemfor appears where he stands");
        reportedNoSpawns = true;
    } else {
        const eng::GameObject* p =
            points[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(points.size())))];
        const eng::Vec3 at = p->transform().Position();
        // He keeps his own z; only x and y come from the spawn point.
        z->transform().SetPosition(eng::Vec3{at.x, at.y, z->transform().Position().z});
        eng::Log::Info("Zemfor appears at " + p->Name());
    }
    z->StartCycle();
}

void ZemforLevelController::OnZemforDie() {
    zemforSpawnTimer.SetIsActive(false);
}

void ZemforLevelController::ReloadRockets() {
    for (const eng::Handle<RocketLauncher>& l : launchers)
        if (RocketLauncher* launcher = l.Get()) launcher->Reload();
}

void ZemforLevelController::LaunchRockets() {
    for (const eng::Handle<RocketLauncher>& l : launchers)
        if (RocketLauncher* launcher = l.Get()) launcher->Launch();
}

} // namespace game
