/*
 * Turns the facing into a constant walking input each frame and reverses it once the body has
 * passed the limit it is heading for.
 */
#include "game/enemies/LimitMoveEnemy.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"

namespace game {

void LimitMoveEnemy::Update() {
    BaseEnemy::Update();
    if (!isMove) return;
    const float input = !IsActive() ? 0.0f : (FacingRight() ? 1.0f : -1.0f);
    Move(input);
    eng::GameObject* limit = CurrentLimit();
    if (!limit) return;
    const float x = transform().Position().x;
    const float limitX = limit->transform().Position().x;
    // With input 0 neither half can hold, so an inactive enemy does not turn, even beyond a limit.
    if ((input > 0 && x > limitX) || (input < 0 && x < limitX)) Flip();
}

void LimitMoveEnemy::Enemy_OnDie() {
    LimitEnemy::Enemy_OnDie();
    if (eng::Animator* a = Animator(); a && a->HasState(STATE_DEATH)) a->Play(STATE_DEATH);
}

} // namespace game
