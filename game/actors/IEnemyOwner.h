#pragma once
// Whatever owns an enemy's hit-point record: the walking enemies and the bosses. The boss level controllers
// reach the boss's record through it, creating it when the boss has not started yet, so the boss display can
// be attached before the boss's own first frame; whichever of the two comes first creates the one record.
#include "game/actors/Enemy.h"

namespace game {

class IEnemyOwner {
public:
    virtual ~IEnemyOwner() = default;

    // The record, or none before CreateEnemy.
    virtual game::Enemy* EnemyRecord() = 0;
    // Builds the record from the enemy's descriptor and listens to its death; does nothing when it exists.
    virtual void CreateEnemy() = 0;
};

} // namespace game
