#pragma once
// Spins its object about its own z axis in scaled game time; positive speeds turn counter-clockwise.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class Rotator : public eng::Component {
public:
    float speed = 1; // degrees per second

    static void Describe(eng::TypeBuilder<Rotator>& t) { t.Field("speed", &Rotator::speed); }

protected:
    void Update() override;
};

} // namespace game
