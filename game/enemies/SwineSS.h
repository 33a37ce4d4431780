#pragma once
// The gunner: it patrols between its limits until a character is in its detector, then stops dead, turns to
// it and raises its gun ("IsAim"), a red sight line showing where it points. It fires only once its
// animation has reached "Aim", and while the gun is reloaded, so the raise is the warning before the first
// shot. Losing the character, it keeps aiming for afterDetectTime seconds (a character that steps back in is
// aimed at again at once), then walks on. Dying, it drops its gun: the death clip calls OnGunFall, which
// throws the gun object backwards and up, spinning.
//
// Without its gun (ShootController), its limits, or a detector with a box it is switched off with an error;
// without a gun body to throw it only warns.
#include "game/enemies/IDetectorListener.h"
#include "game/enemies/LimitMoveEnemy.h"

#include "engine/core/Handle.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

class PlayerDetector;
class ShootController;

class SwineSS : public LimitMoveEnemy, public IDetectorListener {
public:
    static constexpr const char* TYPE_NAME = "SwineSS";
    static constexpr const char* PARAM_IS_AIM = "IsAim";
    static constexpr const char* STATE_AIM = "Aim";
    static constexpr const char* STATE_SHOOT = "Shoot";
    static constexpr const char* SOUND_SHOT = "shot";
    static constexpr float SHOT_VOLUME = 0.5f;
    static constexpr float GUN_FORCE = 200;
    static constexpr float GUN_TORQUE = 60;

    eng::Handle<PlayerDetector> playerDetector;
    eng::Handle<eng::Rigidbody2D> gunRigid;
    // The sight line shown while aiming; none for no line.
    eng::Handle<eng::GameObject> sight;
    float afterDetectTime = 3;

    template <class B> static void Describe(B& t) {
        LimitMoveEnemy::Describe(t);
        t.Field("playerDetector", &SwineSS::playerDetector)
            .Field("gunRigid", &SwineSS::gunRigid)
            .Field("sight", &SwineSS::sight)
            .Field("afterDetectTime", &SwineSS::afterDetectTime);
        t.Op("OnGunFall", &SwineSS::OnGunFall);
    }

    bool IsAimAfterDetect() const { return isAimAfterDetect; }
    float TimeAfterDetect() const { return timeAfterDetect; }
    bool HasTarget() const { return static_cast<bool>(target); }

    // Throws the gun; once per death, however often the clip calls it.
    void OnGunFall();

    void OnDetect(PlayerDetector* sender, eng::Transform* target) override;
    void OnDetectExit(PlayerDetector* sender) override;

protected:
    void Start() override;
    void Update() override;
    void Enemy_OnDie() override;

private:
    void TryShoot();
    void SetAim(bool aim);
    void StandStill();

    eng::Handle<ShootController> shootController;
    eng::Handle<eng::GameObject> target;
    float timeAfterDetect = 0;
    bool isAimAfterDetect = false;
    bool gunDropped = false;
};

} // namespace game
