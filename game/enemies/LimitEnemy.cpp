#include "game/enemies/LimitEnemy.h"

#include "game/actors/CombatReach.h"

#include "engine/core/Transform.h"

namespace game {

void LimitEnemy::Start() {
    BaseEnemy::Start();
    if (!limit1 || !limit2) {
        CombatReach::SwitchOff(*this, "its patrol limits limit1 and limit2 are not both set");
        return;
    }
    const float x1 = limit1->transform().Position().x;
    const float x2 = limit2->transform().Position().x;
    // The limit ahead in the facing it was placed with; on a tie limit2 when facing right, limit1 when left.
    if (isStartFacingRight)
        currentLimit = x1 > x2 ? limit1 : limit2;
    else
        currentLimit = x2 < x1 ? limit2 : limit1;
}

void LimitEnemy::Flip() {
    BaseEnemy::Flip();
    FlipLimit();
}

void LimitEnemy::FlipLimit() {
    currentLimit = currentLimit == limit1 ? limit2 : limit1;
}

} // namespace game
