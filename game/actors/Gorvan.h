#pragma once
// Gorvan, the gunner: "attack" fires his gun the way he faces, with a shot of the arm ("Shoot" on the
// ground, "AirShoot" in the air). His ability level shortens the reload: 1 s, 0.667 s or 0.5 s for levels 0,
// 1, 2 of the save record; without a record the template's reload stands. When he dies his death clip throws
// the gun away (OnGunFall): it leaves his hand, tumbles backwards and comes to rest on the ground.
#include "game/actors/PlayerController.h"

#include "engine/core/Handle.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

class ShootController;

class Gorvan : public PlayerController {
public:
    static constexpr const char* TYPE_NAME = "Gorvan";
    static constexpr const char* STATE_SHOOT = "Shoot";
    static constexpr const char* STATE_AIR_SHOOT = "AirShoot";
    static constexpr const char* SOUND_SHOT = "shot";
    // The throw of the gun, facing right (mirrored facing left): backwards and up, spinning.
    static constexpr float GUN_FORCE_X = -200;
    static constexpr float GUN_FORCE_Y = 350;
    static constexpr float GUN_TORQUE = 30;

    // The body of the gun, a child in the template; thrown away by OnGunFall.
    eng::Handle<eng::Rigidbody2D> gunRigid;

    template <class B> static void Describe(B& t) {
        PlayerController::Describe(t);
        t.Field("gunRigid", &Gorvan::gunRigid);
        t.Op("OnGunFall", &Gorvan::OnGunFall);
    }

    // One bullet towards the facing, reported to the play statistics.
    void OnShoot();
    // From the death clip: the gun flies off. Only the first call of a life does anything, however often
    // the clip repeats.
    void OnGunFall();

    ShootController* Shooter() const { return shootController.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    void ReportCooldown();

    eng::Handle<ShootController> shootController;
    bool gunThrown = false;
};

} // namespace game
