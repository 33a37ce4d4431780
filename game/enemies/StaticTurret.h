#pragma once
// A fixed gun that fires along one direction whenever its detector reports a character: to the side its
// object faces (the sign of its horizontal scale, so a turret drawn at double size does not fire double
// speed bullets), or the other way with isInverseFlip. dir.y is left as the data sets it.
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

class StaticTurret : public eng::Component, public IDetectorListener {
public:
    static constexpr const char* TYPE_NAME = "StaticTurret";
    static constexpr const char* STATE_SHOOT = "Shoot";
    static constexpr const char* SOUND_SHOT = "shot";
    static constexpr float SOUND_VOLUME = 0.5f;

    bool isInverseFlip = false;
    eng::Vec2 dir{0, 0};

    static void Describe(eng::TypeBuilder<StaticTurret>& t) {
        t.Field("isInverseFlip", &StaticTurret::isInverseFlip).Field("dir", &StaticTurret::dir);
    }

    bool HasTarget() const { return static_cast<bool>(target); }

    void OnDetect(PlayerDetector* sender, eng::Transform* target) override;
    void OnDetectExit(PlayerDetector* sender) override;

protected:
    void Start() override;
    void Update() override;

private:
    void TryShoot();

    eng::Handle<ShootController> shootController;
    eng::Handle<eng::Animator> animator;
    eng::Handle<eng::GameObject> target;
};

} // namespace game
