#pragma once
// The level's surroundings: its music, its ambience, the sky picture behind the camera and the camera's
// scale.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/LevelSO.h"

#include <memory>

namespace game {

class LevelEnvironment : public eng::Component {
public:
    std::shared_ptr<LevelSO> level;

    static void Describe(eng::TypeBuilder<LevelEnvironment>& t) {
        t.Field("level", &LevelEnvironment::level);
    }

    void Init(std::shared_ptr<LevelSO> newLevel);
};

} // namespace game
