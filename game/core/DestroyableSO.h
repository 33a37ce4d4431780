#pragma once
// Hit points of anything that can be hurt; the player, enemy and damaging-object descriptors build on it.

#include "engine/assets/Resources.h"

#include <cstdint>

namespace game {

struct DestroyableSO : eng::Asset {
    // Starting and maximum hit points. One rather than zero when a descriptor forgets it, so an actor never
    // starts dead.
    std::int32_t hp = 1;

    template <class B> static void Describe(B& t) { t.Field("hp", &DestroyableSO::hp); }
};

} // namespace game
