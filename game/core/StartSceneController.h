#pragma once
// The start scene's script: on to the main menu, or straight to what the command line asked for (a level with
// a new record, a new game, a saved game), so tests and tools can begin where they need to.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

struct LaunchRequest;

class StartSceneController : public eng::Component {
public:
    static constexpr const char* LEVELS_FOLDER = "SO/Levels/";

    static void Describe(eng::TypeBuilder<StartSceneController>&) {}

    // Carries out a launch request through the game object. False when nothing was asked, or when what was
    // asked cannot be done (an unknown level, no game object): the caller then opens the main menu.
    static bool StartRequested(const LaunchRequest& request);

protected:
    // Asks every frame; the load at the end of the first frame replaces the scene, so it happens once.
    void Update() override;

private:
    bool launched = false;
};

} // namespace game
