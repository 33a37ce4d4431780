#pragma once
// The cutscene's own camera, a child of the cutscene: its camera never draws; instead, every frame while
// this controller is enabled, the game camera moves `factor` of the way to it (position, angles and size;
// 1 copies it outright). The game camera's size when the controller came on is the level's own, and it is
// given back when the controller goes off or finishes, so a scene's zoom never outlives the scene.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

#include <optional>

namespace game {

class CutsceneCameraController : public eng::Component {
public:
    eng::Handle<eng::Camera> cam;
    float factor = 1;

    static void Describe(eng::TypeBuilder<CutsceneCameraController>& t);

    // Gives the level its size back and removes this camera's object.
    void Finish();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void RestoreLevelSize();

    std::optional<float> levelSize;
    bool missingReported = false;
};

} // namespace game
