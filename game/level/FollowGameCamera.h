#pragma once
// Keeps its object where the game camera is, every frame after the camera has moved. The camera lives in the
// Game scene and a map's objects cannot name it as their parent, so a screen-wide effect placed in a map
// (falling snow, sparks) carries this to ride with the view. Its own depth (z) is kept; `offset` shifts it
// from the camera's centre.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class FollowGameCamera : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "FollowGameCamera";
    // After the other late steps of the frame, so whatever reads the camera there sees this frame's place.
    static constexpr int EXECUTION_ORDER = 100;

    eng::Vec2 offset;

    static void Describe(eng::TypeBuilder<FollowGameCamera>& t) {
        t.Field("offset", &FollowGameCamera::offset);
    }

    // Moves to the camera now; false when there is no game camera (the object then stays where it is).
    bool Follow();

protected:
    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }
};

} // namespace game
