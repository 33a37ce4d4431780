#pragma once
// Marks a spawn point's facing: a character created here with IsFlip set faces left.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class Spawn : public eng::Component {
public:
    bool IsFlip = false;

    static void Describe(eng::TypeBuilder<Spawn>& t) { t.Field("IsFlip", &Spawn::IsFlip); }
};

} // namespace game
