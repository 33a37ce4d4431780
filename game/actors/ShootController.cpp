/*
 * Start asks for the default bullet and the muzzle flash; Shoot spawns a bullet at the gun's
 * origin, sets it up for the shooter, then starts the reload and shows the flash. A shot that
 * fails on the way returns null before the reload begins, so it costs no waiting time.
 */
#include "game/actors/ShootController.h"

#include "game/actors/BaseBullet.h"
#include "game/actors/CombatReach.h"

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>

namespace game {

namespace {

constexpr eng::Color SNOW_BULLET{1, 0, 0, 1};

} // namespace

void ShootController::Start() {
    LoadBullet(DEFAULT_BULLET);
    if (!muzzlePref.empty()) muzzle = CombatReach::LoadTemplate(muzzlePref);
}

BaseBullet* ShootController::Shoot(eng::Vec2 dir) {
    if (!IsReady() || !BulletTemplate()) return nullptr;
    const eng::Vec2 origin = Origin();
    eng::GameObject* shot =
        BulletTemplate()->Instantiate(gameObject()->GetWorld(), eng::Vec3{origin.x, origin.y, 0});
    if (!shot) return nullptr;
    auto* bullet = shot->GetComponent<BaseBullet>();
    if (!bullet) {
        CombatReach::Warn(*this, "\"" + bulletPref + "\" has no bullet component; nothing is fired");
        // The object is already in the world by now, so giving up on the shot means removing it
        // too.
        gameObject()->GetWorld().Destroy(shot);
        return nullptr;
    }
    if (auto* sprite = shot->GetComponent<eng::SpriteRenderer>())
        sprite->SetColor(CombatReach::IsSnowLevel() ? SNOW_BULLET : eng::Color::White());
    shot->SetLayer(gameObject()->Layer());
    bullet->ignoreLayer = gameObject()->Layer();
    bullet->SetDirection(dir);
    bullet->damager = gameObject();
    StartReload();
    ShowMuzzleFlash(origin, dir);
    return bullet;
}

void ShootController::ShowMuzzleFlash(eng::Vec2 at, eng::Vec2 dir) const {
    if (!muzzle) return;
    eng::GameObject* flash = muzzle->Instantiate(gameObject()->GetWorld(), eng::Vec3{at.x, at.y, 0});
    // atan2 gives radians from the +x axis while the rotation is set in degrees: a shot along (0,
    // 1) turns the flash to 90, one along (-1, 0) to 180.
    if (flash) flash->transform().SetRotation(std::atan2(dir.y, dir.x) * eng::RAD2DEG);
}

} // namespace game
