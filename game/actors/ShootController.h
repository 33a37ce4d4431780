#pragma once
// A gun: fires one bullet along a direction when reloaded. The bullet flies on the shooter's layer and
// passes through it (so an enemy's bullet spares every enemy and a hero's spares the heroes), names the
// shooter as the source of its damage, and is white, or red in a snowy level where white would not show.
#include "game/actors/BaseShootController.h"

namespace game {

class BaseBullet;

class ShootController : public BaseShootController {
public:
    static constexpr const char* TYPE_NAME = "ShootController";
    static constexpr const char* DEFAULT_BULLET = "Bullets/Bullet";

    // A flash shown at the muzzle with each shot; empty for none.
    std::string muzzlePref;

    template <class B> static void Describe(B& t) {
        BaseShootController::Describe(t);
        t.Field("muzzlePref", &ShootController::muzzlePref);
    }

    // The bullet fired, or none (not reloaded, or no bullet template).
    virtual BaseBullet* Shoot(eng::Vec2 dir);

protected:
    void Start() override;

private:
    void ShowMuzzleFlash(eng::Vec2 at, eng::Vec2 dir) const;

    std::shared_ptr<const eng::Template> muzzle;
};

} // namespace game
