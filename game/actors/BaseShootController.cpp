/*
 * Holds the reload countdown and the projectile template for shooters. Reload counts down each
 * frame until the shooter is ready, and StartReload makes it unready again for reloadTime.
 */
#include "game/actors/BaseShootController.h"

#include "game/actors/ActorTime.h"
#include "game/actors/CombatReach.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void BaseShootController::Reload() {
    if (isReady) return;
    timeToShoot -= eng::Time::deltaTime(services());
    // With 0.00005 s left the wait is already over, as the crumb is 0.0001 s.
    if (ActorTime::IsOver(timeToShoot)) isReady = true;
}

void BaseShootController::StartReload() {
    isReady = false;
    timeToShoot = reloadTime;
}

eng::Vec2 BaseShootController::Origin() const {
    if (eng::GameObject* muzzle = shootPoint.Get()) return muzzle->transform().Position().XY();
    return transform().Position().XY();
}

void BaseShootController::LoadBullet(const std::string& fallback) {
    // The fallback is stored in bulletPref itself, so the warning below names the path that was
    // really tried.
    if (bulletPref.empty()) bulletPref = fallback;
    bulletTemplate = CombatReach::LoadTemplate(bulletPref);
    if (!bulletTemplate)
        CombatReach::Warn(*this, "no projectile template \"" + bulletPref + "\"; it fires nothing");
}

} // namespace game
