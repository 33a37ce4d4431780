#pragma once
// The bosses' scene: the actors' fixture over ground from -40 to 40, with no achievement left over from the
// test before, and named points for a boss's marks.
#include "game/actors/ActorsFixture.h"

#include "game/achievements/Achievements.h"

#include "engine/core/Transform.h"

#include <string>

class BossFixture : public ActorsTest {
protected:
    void SetUp() override {
        ActorsTest::SetUp();
        game::Achievements::Unload();
        Ground(0, -40, 40);
    }
    void TearDown() override {
        game::Achievements::Unload();
        ActorsTest::TearDown();
    }
    eng::GameObject* Point(const std::string& name, eng::Vec2 at) {
        eng::GameObject* o = world().CreateObject(name);
        o->transform().SetPosition(at);
        return o;
    }
};
