#pragma once
// The biker: drives straight ahead at its Speed from the moment it appears, cannot be hurt (it has no hit
// points), hurts every damageable body on another layer that it touches, and raises a dust puff every
// stepEffectInterval seconds. It is removed when it touches its destroyer, or at the latest after
// maxLifeTime seconds (one whose destroyer is missing or out of its way), and either way it tells its
// creator once through OnDestroyHandler.
//
// Whoever creates it sets the direction before its first frame: isStartFacingRight false turns it round
// (mirrored, driving left).
#include "game/actors/BaseMoveController.h"
#include "game/core/DamagerEnemySO.h"

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/scene/Template.h"

#include <memory>

namespace game {

using DestroyDel = eng::MulticastDel<>;

class MotoSwine : public BaseMoveController {
public:
    static constexpr const char* TYPE_NAME = "MotoSwine";
    static constexpr const char* STEP_EFFECT = "Effects/StepEffect";
    static constexpr float DEFAULT_MAX_LIFETIME = 20;

    bool isStartFacingRight = true;
    std::shared_ptr<DamagerEnemySO> damageEnemySO;
    eng::Handle<eng::GameObject> destroyer;
    eng::Handle<eng::GameObject> stepEffectPoint;
    float stepEffectInterval = 0.2f;
    float maxLifeTime = DEFAULT_MAX_LIFETIME;
    DestroyDel OnDestroyHandler;

    template <class B> static void Describe(B& t) {
        BaseMoveController::Describe(t);
        t.Field("isStartFacingRight", &MotoSwine::isStartFacingRight)
            .Field("damageEnemySO", &MotoSwine::damageEnemySO)
            .Field("destroyer", &MotoSwine::destroyer)
            .Field("stepEffectPoint", &MotoSwine::stepEffectPoint)
            .Field("stepEffectInterval", &MotoSwine::stepEffectInterval)
            .Field("maxLifeTime", &MotoSwine::maxLifeTime);
    }

    float LifeTime() const { return lifeTime; }

    void OnTriggerStay2D(eng::Collider2D* other) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Remove();
    void Tell();

    std::shared_ptr<const eng::Template> stepEffectPref;
    float stepEffectTime = 0;
    float lifeTime = 0;
    bool told = false;
};

} // namespace game
