/*
 * Pulls the game camera towards the cutscene's own each frame, after noting the size the level
 * had. A filled `levelSize` means a size is still owed to the level: OnEnable fills it, or
 * LateUpdate if no camera was found then, and RestoreLevelSize pays it back and empties it.
 * Position and angles are not restored here.
 */
#include "game/story/CutsceneCameraController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/level/CameraController.h"
#include "game/level/LevelState.h"

namespace game {

namespace {

// Through this component's world, which may outlive the run while the scene is torn down.
eng::Camera* GameCamera(const eng::Component& self) {
    LevelState* level = FindState<LevelState>(self);
    CameraController* controller = level ? level->camera.Get() : nullptr;
    return controller ? controller->gameObject()->GetComponent<eng::Camera>() : nullptr;
}

} // namespace

void CutsceneCameraController::Describe(eng::TypeBuilder<CutsceneCameraController>& t) {
    t.Field("factor", &CutsceneCameraController::factor);
    t.Op("Finish", &CutsceneCameraController::Finish);
}

void CutsceneCameraController::Start() {
    cam = gameObject()->GetComponent<eng::Camera>();
    if (eng::Camera* own = cam.Get()) {
        // Its size is still read in LateUpdate, although it is switched off.
        own->SetEnabled(false);
    } else {
        eng::Log::Error("CutsceneCameraController: the object \"" + gameObject()->Name() +
                        "\" has no Camera; the game camera follows its position alone");
    }
}

void CutsceneCameraController::OnEnable() {
    if (eng::Camera* game = GameCamera(*this)) levelSize = game->OrthographicSize();
}

void CutsceneCameraController::OnDisable() {
    RestoreLevelSize();
}

void CutsceneCameraController::RestoreLevelSize() {
    // Finish and OnDisable can both come here for one scene. The second call finds nothing owed
    // and so cannot overwrite a size set in between.
    if (!levelSize) return;
    if (eng::Camera* game = GameCamera(*this)) game->SetOrthographicSize(*levelSize);
    levelSize.reset();
}

void CutsceneCameraController::Finish() {
    RestoreLevelSize();
    gameObject()->GetWorld().Destroy(gameObject());
}

void CutsceneCameraController::LateUpdate() {
    CameraController* controller = CameraController::instanse();
    if (!controller) {
        if (!missingReported)
            eng::Log::Error("CutsceneCameraController: \"" + gameObject()->Name() +
                            "\" has no game camera to steer; the scene plays with the view where it is");
        missingReported = true;
        return;
    }
    // Must be read before the blend below changes the size, or the scene's zoom would be taken for
    // the level's own.
    if (!levelSize)
        if (eng::Camera* game = controller->gameObject()->GetComponent<eng::Camera>())
            levelSize = game->OrthographicSize();
    eng::Transform& g = controller->transform();
    const eng::Transform& c = transform();
    eng::Vec3 gp = g.Position();
    eng::Vec3 cp = c.Position();
    // The share is per frame, not per second: with a factor of 0.25 and a target 8 units away, the
    // first frame covers 2 units and the next 1.5, if nothing else moves either camera.
    g.SetPosition(gp + (cp - gp) * factor);
    // Degrees as they are, with no wrap-around: a scene that turns the view turns it back the same way.
    g.SetRotation(g.Rotation() + (c.Rotation() - g.Rotation()) * factor);
    eng::Camera* game = controller->gameObject()->GetComponent<eng::Camera>();
    if (game && cam) {
        float size = game->OrthographicSize();
        game->SetOrthographicSize(size + (cam->OrthographicSize() - size) * factor);
    }
}

} // namespace game
