#pragma once
// An enemy that walks back and forth between its two limits, turning on the first frame past the one it
// is heading for. A dead or inactive one stands still; with isMove off nothing touches its body.
#include "game/enemies/LimitEnemy.h"

namespace game {

class LimitMoveEnemy : public LimitEnemy {
public:
    static constexpr const char* TYPE_NAME = "LimitMoveEnemy";
    static constexpr const char* STATE_DEATH = "Death";

    bool isMove = true;

    template <class B> static void Describe(B& t) {
        LimitEnemy::Describe(t);
        t.Field("isMove", &LimitMoveEnemy::isMove);
    }

protected:
    void Update() override;
    void Enemy_OnDie() override;
};

} // namespace game
