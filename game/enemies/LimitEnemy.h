#pragma once
// An enemy that keeps between two points of the map (placed apart from it, so they stay put while it
// moves): it always knows which limit it is heading for, and turning round heads for the other. Without
// both limits it is switched off with an error.
#include "game/enemies/BaseEnemy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class LimitEnemy : public BaseEnemy {
public:
    static constexpr const char* TYPE_NAME = "LimitEnemy";

    eng::Handle<eng::GameObject> limit1;
    eng::Handle<eng::GameObject> limit2;

    template <class B> static void Describe(B& t) {
        BaseEnemy::Describe(t);
        t.Field("limit1", &LimitEnemy::limit1).Field("limit2", &LimitEnemy::limit2);
    }

    eng::GameObject* CurrentLimit() const { return currentLimit.Get(); }
    void Flip() override;

protected:
    void Start() override;
    virtual void FlipLimit();

private:
    eng::Handle<eng::GameObject> currentLimit;
};

} // namespace game
