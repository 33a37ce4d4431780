#pragma once
// A boss of another kind, for the boss levels' checks that their boss is the one they run: it owns an enemy
// record of 10 hit points and nothing else.
#include "game/actors/Enemy.h"
#include "game/actors/IEnemyOwner.h"
#include "game/core/DamagerEnemySO.h"

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

#include <memory>

class OtherBoss : public eng::Component, public game::IEnemyOwner {
public:
    static void Describe(eng::TypeBuilder<OtherBoss>&) {}
    game::Enemy* EnemyRecord() override { return record.get(); }
    void CreateEnemy() override {
        game::DamagerEnemySO so;
        so.hp = 10;
        if (!record) record = std::make_unique<game::Enemy>(so);
    }

private:
    std::unique_ptr<game::Enemy> record;
};
