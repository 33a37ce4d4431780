#pragma once
// The flying bomber: a pig in a flying machine that patrols a straight flight path between two ends (the
// midpoints of the short sides of its path box, which may be tilted), drops bombs on a character below it
// while it patrols, and dives along the path at a character it sees on the path. Before a dive it winds up:
// it hangs in the air for windUpTime with its engine howling, so the player sees it coming. A shadow on the
// ground under it shows where its bombs will fall.
//
// Shot down, it falls as a dynamic body, scatters two wandering rockets and bleeds; the first body it meets
// after that is its crash (a flag, not the animation's name): the wreck goes quiet, drops nothing and never
// tilts again. One that falls for MAX_FALL_TIME without meeting anything (into a pit) is removed. Touching
// anything with hit points while it flies is its suicide: it blows up in its own explosion and takes its
// container (the path, the shadow) with it, but never the level it was placed in.
//
// The container is the bomber's parent: it carries the path box and the path detector (or the bomber's
// fields name them). A missing path, bomb bay or rocket template switches it off with an error.
#include "game/actors/BaseFacingController.h"
#include "game/actors/Enemy.h"
#include "game/actors/IDamageListener.h"
#include "game/core/DamagerEnemySO.h"
#include "game/enemies/IDetectorListener.h"
#include "game/enemies/PlayerDetector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Template.h"

#include <memory>
#include <string>

namespace eng {
class Animator;
struct Collision2D;
} // namespace eng

namespace game {

class DropController;

class SwineLuftwaffe : public BaseFacingController, public IDamageListener, public IDetectorListener {
public:
    static constexpr const char* TYPE_NAME = "SwineLuftwaffe";
    static constexpr const char* STATE_DEATH = "Death";
    static constexpr const char* STATE_DEAD = "Dead";
    static constexpr const char* STATE_DROP = "Drop";
    static constexpr const char* PARAM_IS_RUSH = "IsRush";
    static constexpr const char* PARAM_IS_WIND_UP = "IsWindUp";
    static constexpr const char* SOUND_BANG = "bang";
    static constexpr int SOUND_BANG_VARIANTS = 3;
    static constexpr float SOUND_VOLUME = 0.75f;
    static constexpr const char* SOUND_WIND_UP = "bomber-dive";
    static constexpr float WIND_UP_VOLUME = 0.6f;
    static constexpr const char* CHILD_COLLIDER = "Collider";
    // How far below it the shadow looks for ground.
    static constexpr float SHADOW_RANGE = 30;
    // A bomber shot down over a pit meets nothing: it is removed after falling this long.
    static constexpr float MAX_FALL_TIME = 10;

    eng::Handle<PlayerDetector> pathDetector;
    eng::Handle<PlayerDetector> dropDetector;
    eng::Handle<eng::BoxCollider2D> pathCollider;
    std::shared_ptr<DamagerEnemySO> damageEnemySO;
    std::string ExplosionPref;
    std::string RocketPref;
    int soarDir = 1;
    float angleOffFlip = 10;
    float soarSpeed = 3;
    float rushSpeed = 10;
    bool isStartingLeft = false;
    // Seconds it hangs still before a dive; 0 dives at once.
    float windUpTime = 0.6f;
    eng::Handle<eng::GameObject> shadow;

    template <class B> static void Describe(B& t) {
        BaseFacingController::Describe(t);
        t.Field("pathDetector", &SwineLuftwaffe::pathDetector)
            .Field("dropDetector", &SwineLuftwaffe::dropDetector)
            .Field("pathCollider", &SwineLuftwaffe::pathCollider)
            .Field("damageEnemySO", &SwineLuftwaffe::damageEnemySO)
            .Field("ExplosionPref", &SwineLuftwaffe::ExplosionPref)
            .Field("RocketPref", &SwineLuftwaffe::RocketPref)
            .Field("soarDir", &SwineLuftwaffe::soarDir)
            .Field("angleOffFlip", &SwineLuftwaffe::angleOffFlip)
            .Field("soarSpeed", &SwineLuftwaffe::soarSpeed)
            .Field("rushSpeed", &SwineLuftwaffe::rushSpeed)
            .Field("isStartingLeft", &SwineLuftwaffe::isStartingLeft)
            .Field("windUpTime", &SwineLuftwaffe::windUpTime)
            .Field("shadow", &SwineLuftwaffe::shadow);
    }

    eng::Vec3 Limit1() const { return limit1; }
    eng::Vec3 Limit2() const { return limit2; }
    float PathAngle() const { return pathAngle; }
    bool IsSoar() const { return isSoar; }
    bool IsRush() const { return isRush; }
    bool IsFlipable() const { return isFlipable; }
    bool IsWindingUp() const { return windUpLeft > 0; }
    bool IsCrashed() const { return crashed; }
    game::Enemy* EnemyRecord() const { return enemy.get(); }
    eng::Animator* Animator() const { return animator.Get(); }

    void SwitchRush(bool rush);
    // One frame of flight towards the end it flies to.
    void Soar();
    void Flip() override;

    // IDamageListener: bullets keep hitting it while it falls.
    game::Destroyable* Destroyable() override { return enemy.get(); }
    eng::Transform& Transform() override { return transform(); }
    bool OnDamage(std::int32_t damage, eng::Vec2 pos, eng::GameObject* damager) override;
    void Kill() override;

    // IDetectorListener
    void OnDetect(PlayerDetector* sender, eng::Transform* target) override;
    void OnDetectExit(PlayerDetector* sender) override;

    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

protected:
    void Start() override;
    void Update() override;

private:
    bool SetUp();
    void Rush();
    void TryDrop();
    void Enemy_OnDie();
    void Crash();
    void Suicide();
    void SpawnBlood() const;
    void FaceForRush();
    void PlaceShadow();
    eng::Vec3 FlyingTo() const { return soarDir <= 0 ? limit1 : limit2; }

    std::unique_ptr<game::Enemy> enemy;
    eng::Handle<eng::Animator> animator;
    eng::Handle<DropController> dropController;
    std::shared_ptr<const eng::Template> explosion;
    std::shared_ptr<const eng::Template> rocket;
    eng::Handle<eng::GameObject> pathTarget;
    eng::Handle<eng::GameObject> dropTarget;
    eng::Vec3 limit1{};
    eng::Vec3 limit2{};
    float pathAngle = 0;
    float windUpLeft = 0;
    float fallTime = 0;
    bool isSoar = false;
    bool isRush = false;
    bool isFlipable = true;
    bool falling = false;
    bool crashed = false;
    bool gone = false;
};

} // namespace game
