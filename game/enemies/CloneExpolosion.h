#pragma once
// The blast of Marvik's clone: an explosion that hurts whatever listener enters it, heroes and other clones
// included (it sits on layer 0, which meets every side), and counts the enemies it kills itself: a listener
// counts when it was alive as the blast met it and is dead after the hit, so a corpse lying in the blast
// adds nothing. Its second kill reaches "CLONE_DOUBLE_KILL". Its damage is its own `damage` (raised by
// Marvik's ability level as it is made), so its template names no item descriptor.
#include "game/enemies/Explosion.h"

#include <cstdint>

namespace game {

class CloneExpolosion : public Explosion {
public:
    static constexpr const char* TYPE_NAME = "CloneExpolosion";
    static constexpr const char* CLONE_DOUBLE_KILL = "CLONE_DOUBLE_KILL";

    template <class B> static void Describe(B& b) { Explosion::Describe(b); }

    void OnTriggerEnter2D(eng::Collider2D* other) override;

    std::int32_t DamageCount() const { return damageCount; }

private:
    std::int32_t damageCount = 0;
};

} // namespace game
