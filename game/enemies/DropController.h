#pragma once
// A bomb bay: releases one bomb (its bulletPref) at the muzzle with an impulse, when reloaded. The flying
// bomber calls Drop itself; a bay placed in a level drops straight down whenever its detector reports a
// character below it.
#include "game/actors/BaseShootController.h"
#include "game/enemies/IDetectorListener.h"

namespace game {

class DropController : public BaseShootController, public IDetectorListener {
public:
    static constexpr const char* TYPE_NAME = "DropController";

    // The impulse a detected character gets dropped on it with.
    eng::Vec2 dropImpulse{0, 0};

    template <class B> static void Describe(B& t) {
        BaseShootController::Describe(t);
        t.Field("dropImpulse", &DropController::dropImpulse);
    }

    // The bomb released, or none (not reloaded, or no bomb template).
    virtual eng::GameObject* Drop(eng::Vec2 impulceVector);

    void OnDetect(PlayerDetector* sender, eng::Transform* target) override;
    void OnDetectExit(PlayerDetector* /*sender*/) override {}

protected:
    void Start() override;
};

} // namespace game
