#pragma once
// The base of everything that launches projectiles (guns, the bomb bay): the projectile's template, the
// muzzle, and the reload. A shooter starts unready with nothing left to wait, so its first frame makes it
// ready; after each shot it waits reloadTime of game time (a paused game does not reload).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Template.h"

#include <memory>
#include <string>

namespace game {

class BaseShootController : public eng::Component {
public:
    // The projectile's template path; loaded at start.
    std::string bulletPref;
    // The muzzle; none fires from the shooter's own position.
    eng::Handle<eng::GameObject> shootPoint;
    float reloadTime = 1;

    template <class B> static void Describe(B& t) {
        t.Field("bulletPref", &BaseShootController::bulletPref);
        t.Field("shootPoint", &BaseShootController::shootPoint);
        t.Field("reloadTime", &BaseShootController::reloadTime);
    }

    float TimeToShoot() const { return timeToShoot; }
    bool IsReady() const { return isReady; }

protected:
    BaseShootController() = default;
    void Update() override { Reload(); }

    void Reload();
    void StartReload();
    // Where projectiles appear: the muzzle, or the shooter itself (z is always 0).
    eng::Vec2 Origin() const;
    // Loads bulletPref (or `fallback` when it is empty); a missing template is a warning and leaves none.
    void LoadBullet(const std::string& fallback);
    const std::shared_ptr<const eng::Template>& BulletTemplate() const { return bulletTemplate; }

private:
    std::shared_ptr<const eng::Template> bulletTemplate;
    float timeToShoot = 0;
    bool isReady = false;
};

} // namespace game
