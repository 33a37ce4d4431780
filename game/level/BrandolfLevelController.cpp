/*
 * Runs Brandolf's outings on one timer. UpdateLevel picks a point and warns there as the countdown
 * nears its end, OnBrandolfSpawn restarts the timer and sends him to that point, and his
 * end-of-cycle callback clears it. Two handles carry the state between these steps: warnedPoint
 * from warning to spawn, currentBrandolfPoint from spawn to the end of the cycle. The door calls
 * stop and resume the timer and, during an outing, can start or cancel his panic.
 */
#include "game/level/BrandolfLevelController.h"

#include "game/actors/IUIBoss.h"
#include "game/bosses/Brandolf.h"
#include "game/bosses/BrandolfParts.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game {

void BrandolfLevelController::StartLevel() {
    // Has to come first: it makes the boss's record if he has none, and the OnDie subscription
    // below needs that record.
    BossLevelController::StartLevel();
    eng::Handle<BrandolfLevelController> self(this);
    brandolfSpawnTimer = SimpleTimer(
        [self] {
            if (BrandolfLevelController* level = self.Get()) level->OnBrandolfSpawn();
        },
        intervalSpawn);
    const std::string level = levelSO ? levelSO->name : gameObject()->Name();
    auto* b = dynamic_cast<Brandolf*>(boss.Get());
    if (!b) {
        // Only a boss of another type is reported here; a level with no boss was already logged by
        // the base class.
        if (auto* other = dynamic_cast<eng::Component*>(boss.Get()))
            eng::Log::Error("BrandolfLevelController: the boss " + other->gameObject()->Name() +
                            " of the level " + level + " is not a Brandolf; no outing ever starts");
        return;
    }
    if (brandolfPoints.empty())
        eng::Log::Error("BrandolfLevelController: the level " + level + " has no brandolfPoints; Brandolf " +
                        b->gameObject()->Name() + " never comes out");
    brandolf = b;
    brandolfSpawnTimer.Start();
    // He waits at home as an inactive object, and ActiveSelf() is how UpdateLevel and
    // OnBrandolfSpawn tell whether he is out.
    b->gameObject()->SetActive(false);
    b->OnEndCycle.Add([self] {
        if (BrandolfLevelController* l = self.Get()) l->OnEndBrandolfCycle();
    });
    if (Enemy* record = b->EnemyRecord())
        record->OnDie.Add([self] {
            if (BrandolfLevelController* l = self.Get()) l->OnBrandolfDie();
        });
    if (IUIBoss* display = BossDisplay()) display->SetIcon(BRANDOLF_ICON);
}

void BrandolfLevelController::UpdateLevel() {
    BossLevelController::UpdateLevel();
    brandolfSpawnTimer.Update(eng::Time::deltaTime(services()));
    Brandolf* b = brandolf.Get();
    // A set warnedPoint means the warning is already showing, so the point is not picked anew on
    // every frame of the countdown.
    if (!b || b->gameObject()->ActiveSelf() || !brandolfSpawnTimer.IsActive() || warnedPoint) return;
    // With the defaults of 20 and 2.5 seconds, the warning starts about 17.5 seconds into the
    // countdown.
    if (brandolfSpawnTimer.TimeToActivate() > warningTime) return;
    if (BrandolfPoint* p = PickPoint()) {
        warnedPoint = p;
        Warn(true);
    }
}

BrandolfPoint* BrandolfLevelController::PickPoint() {
    if (brandolfPoints.empty()) return nullptr;
    // The upper bound has to be exclusive, as the result indexes the vector: three points give 0,
    // 1 or 2.
    const int i = eng::Random::Range(0, static_cast<int>(brandolfPoints.size()));
    return brandolfPoints[static_cast<std::size_t>(i)].Get();
}

void BrandolfLevelController::Warn(bool on) {
    if (BrandolfPoint* p = warnedPoint.Get()) p->Warn(on);
    if (BrandolfAlarm* a = alarm.Get()) {
        if (on && !a->IsOn()) a->On();
        // While an outing's point is set the alarm keeps sounding; OnEndBrandolfCycle or
        // OnBrandolfDie turns it off.
        if (!on && !currentBrandolfPoint) a->Off();
    }
    if (!on) warnedPoint.Reset();
}

void BrandolfLevelController::OnBrandolfSpawn() {
    // Restarted before the checks, so the clock runs on even when this turn is skipped because he
    // is still out or no point is found.
    brandolfSpawnTimer.Start();
    Brandolf* b = brandolf.Get();
    if (!b || b->gameObject()->ActiveSelf()) return;
    // Read before warnedPoint is reset below. If no warning was given, a point is picked now.
    BrandolfPoint* point = warnedPoint ? warnedPoint.Get() : PickPoint();
    // Warn(false) would not do here: currentBrandolfPoint is still empty, so it would also switch
    // off the alarm just as he comes out.
    if (BrandolfPoint* p = warnedPoint.Get()) p->Warn(false);
    warnedPoint.Reset();
    if (!point) return;
    if (BrandolfAlarm* a = alarm.Get(); a && !a->IsOn()) a->On();
    b->gameObject()->SetActive(true);
    currentBrandolfPoint = point;
    b->Init(point);
}

void BrandolfLevelController::OnEndBrandolfCycle() {
    currentBrandolfPoint.Reset();
    if (BrandolfAlarm* a = alarm.Get()) a->Off();
}

void BrandolfLevelController::OnBrandolfDie() {
    brandolfSpawnTimer.SetIsActive(false);
    Warn(false);
    // Needed besides Warn(false), which leaves the alarm on when he dies during an outing.
    if (BrandolfAlarm* a = alarm.Get()) a->Off();
    LevelCompleate();
}

void BrandolfLevelController::OnDoorClosed() {
    brandolfSpawnTimer.SetIsActive(false);
    // No outing is coming while the door is shut.
    Warn(false);
    Brandolf* b = brandolf.Get();
    BrandolfPoint* point = currentBrandolfPoint.Get();
    if (!b || !point || b->CycleName() != Brandolf::CYCLE_MAIN || !b->IsPointOfPanic) return;
    point->CloseDoor();
    b->Panic();
}

void BrandolfLevelController::OnDoorOpen() {
    Brandolf* b = brandolf.Get();
    // Once he is dead the clock stays stopped, even if the door is opened again afterwards.
    if (b && b->IsAlive()) brandolfSpawnTimer.SetIsActive(true);
    BrandolfPoint* point = currentBrandolfPoint.Get();
    if (!b || !point || b->CycleName() != Brandolf::CYCLE_PANIC || b->IsPointOfNoReturn) return;
    point->OpenDoor();
    b->CancelPanic();
}

} // namespace game
