#pragma once
// The Brandolf chase: every intervalSpawn seconds, unless he is already out, Brandolf comes out of one of the
// bunker points, chosen at random. warningTime seconds before, the alarm sounds and the light over that
// point's door flashes, so nobody is shot without warning. The level's door is the players' weapon: the
// level data calls OnDoorClosed and OnDoorOpen when it shuts and opens (a button's events, say). Shut while
// he is out and past his panic mark, his own door slams too and he panics; opened again before he passes
// the point of no return, it lets him go home. While it is shut no outing starts: the spawn clock waits.
//
// The level's boss must be a Brandolf; with another boss, or no bunker point, the level says so in the log
// and plays on without outings.
#include "game/bosses/BrandolfParts.h"
#include "game/core/SimpleTimer.h"
#include "game/level/BossLevelController.h"

#include "engine/core/Handle.h"

#include <vector>

namespace game {

class Brandolf;

class BrandolfLevelController : public BossLevelController {
public:
    static constexpr int BRANDOLF_ICON = 1;

    float intervalSpawn = 20;
    // How long before an outing the alarm sounds and the door flashes.
    float warningTime = 2.5f;
    std::vector<eng::Handle<BrandolfPoint>> brandolfPoints;
    // Optional: sounds from the warning until he is home again.
    eng::Handle<BrandolfAlarm> alarm;

    static void Describe(eng::TypeBuilder<BrandolfLevelController>& t) {
        DescribeBase(t);
        t.Field("intervalSpawn", &BrandolfLevelController::intervalSpawn)
            .Field("warningTime", &BrandolfLevelController::warningTime)
            .Field("brandolfPoints", &BrandolfLevelController::brandolfPoints)
            .Field("alarm", &BrandolfLevelController::alarm);
        t.Op("OnDoorClosed", &BrandolfLevelController::OnDoorClosed)
            .Op("OnDoorOpen", &BrandolfLevelController::OnDoorOpen);
    }

    void OnDoorClosed();
    void OnDoorOpen();

    Brandolf* Boss() const { return brandolf.Get(); }
    // The point of the outing in progress, none while he is home.
    BrandolfPoint* CurrentPoint() const { return currentBrandolfPoint.Get(); }
    // The point the warning is shown at, none when no warning is on.
    BrandolfPoint* WarnedPoint() const { return warnedPoint.Get(); }
    const SimpleTimer& SpawnTimer() const { return brandolfSpawnTimer; }

protected:
    void StartLevel() override;
    void UpdateLevel() override;

private:
    void OnBrandolfSpawn();
    void OnEndBrandolfCycle();
    void OnBrandolfDie();
    BrandolfPoint* PickPoint();
    void Warn(bool on);

    SimpleTimer brandolfSpawnTimer;
    eng::Handle<Brandolf> brandolf;
    eng::Handle<BrandolfPoint> currentBrandolfPoint;
    eng::Handle<BrandolfPoint> warnedPoint;
};

} // namespace game
