#pragma once
// The start scene's script: on to the main menu.

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"

namespace game {

class StartSceneController : public eng::Component {
public:
    static void Describe(eng::TypeBuilder<StartSceneController>&) {}

protected:
    // Asks every frame; the load at the end of the first frame replaces the scene, so it happens once.
    void Update() override;
};

} // namespace game
