#pragma once
// A gun on a turning mount: while a character is reported it raises its barrel ("Show"), turns it towards
// the character at aimSpeed degrees a second and fires once it is on target; once nobody is reported it
// turns the barrel back upright and lowers it ("Hide"). The barrel never points below the horizontal: a
// character lower than the barrel is aimed at flat, on its side.
//
// Angles are the barrel's, in the turret's own space: 90 straight up, 0 along the turret's +x, 180 along
// its -x. The barrel's sprite points up at rest, so its local rotation is the angle minus 90.
#include "game/enemies/IDetectorListener.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace eng {
class Animator;
}

namespace game {

class ShootController;

class DynamicTurret : public eng::Component, public IDetectorListener {
public:
    static constexpr const char* TYPE_NAME = "DynamicTurret";
    static constexpr const char* GUN = "Gun";
    static constexpr const char* PARAM_IS_ACTIVE = "IsActive";
    static constexpr const char* STATE_SHOOT = "Shoot";
    static constexpr const char* STATE_SHOW = "Show";
    static constexpr const char* STATE_IDLE = "Idle";
    static constexpr const char* STATE_HIDE = "Hide";
    static constexpr const char* SOUND_SHOT = "shot";
    static constexpr const char* SOUND_SHOW = "turret-show";
    static constexpr float SOUND_VOLUME = 0.5f;
    static constexpr float UPRIGHT = 90;
    // How close counts as on target, and as upright again: float turns never land exactly.
    static constexpr float AIM_TOLERANCE = 0.1f;

    float aimSpeed = 100;

    static void Describe(eng::TypeBuilder<DynamicTurret>& t) {
        t.Field("aimSpeed", &DynamicTurret::aimSpeed);
    }

    // The angle to turn to for a target at `targetLocal` (turret space) from a barrel at `gunLocal`.
    static float WantedAngle(eng::Vec2 gunLocal, eng::Vec2 targetLocal);
    float GunAngle() const;
    bool HasTarget() const { return static_cast<bool>(target); }

    void OnDetect(PlayerDetector* sender, eng::Transform* target) override;
    void OnDetectExit(PlayerDetector* sender) override;

protected:
    void Start() override;
    void Update() override;

private:
    bool GunIsIdle() const;
    bool Aim();
    void RotateToAngle(float angle);
    void TryShoot();
    void TryHide();

    eng::Handle<ShootController> shootController;
    eng::Handle<eng::Animator> animator;
    eng::Handle<eng::GameObject> gun;
    eng::Handle<eng::Animator> gunAnimator;
    eng::Handle<eng::GameObject> target;
};

} // namespace game
