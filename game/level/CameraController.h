#pragma once
// Follows a target with a glide measured in physics steps (so it keeps moving while the game is paused),
// snaps to the 1/32-unit grid so the pixel art lands on whole picture pixels, and keeps the sky, a child
// named "Sky", scaled to the camera's size. Other code steers the camera only through its target.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class CameraController : public eng::Component {
public:
    // Runs before the level controller's start, which reaches the camera through instanse.
    static constexpr int EXECUTION_ORDER = -100;
    static constexpr const char* SKY_NAME = "Sky";
    static constexpr float GRID = 32.0f;
    // The sky's half height in units when it has no picture of its own to measure.
    static constexpr float SKY_HALF_HEIGHT = 5.6f;
    // The farthest the target may fall below the camera's centre, in units: under half the view's height,
    // so a hero falling faster than the glide follows stays on screen with room to see where he lands.
    static constexpr float MAX_BELOW = 3.5f;

    eng::Handle<eng::GameObject> target;
    float speed = 5;
    eng::Vec3 offset;
    eng::Handle<eng::GameObject> sky;

    // The camera of the level up now (held by the run's LevelState), none outside a level.
    static CameraController* instanse();

    static void Describe(eng::TypeBuilder<CameraController>& t);

    eng::Transform* Target() const { return target ? &target->transform() : nullptr; }
    // A new target makes the camera jump to it at once; none freezes the camera where it is.
    void SetTarget(eng::Transform* newTarget);
    // z is ignored: the camera keeps its own depth.
    void SetPosition(float x, float y, float z);
    // The camera's size is the scene's; only the sky is refreshed.
    void SetScale(float value);
    void RefreshSkyScale();
    static float SkyHalfHeight(eng::GameObject& sky);

    // Half to even, as every snapped value in the game.
    static float Snap(float v);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace game
