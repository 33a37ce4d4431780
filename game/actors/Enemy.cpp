/*
 * Takes hit points and damage from the descriptor once, at construction.
 */
#include "game/actors/Enemy.h"

#include "game/core/DamagerEnemySO.h"

namespace game {

Enemy::Enemy(const DamagerEnemySO& damageEnemySO)
    : Destroyable(damageEnemySO.hp), damage(damageEnemySO.damage) {}

} // namespace game
