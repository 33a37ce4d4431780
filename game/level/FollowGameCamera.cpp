/*
 * Moves the object to the game camera, looked up anew on each call, so a camera that comes or goes
 * needs only the null check.
 */
#include "game/level/FollowGameCamera.h"

#include "game/level/CameraController.h"

#include "engine/core/Transform.h"

namespace game {

bool FollowGameCamera::Follow() {
    CameraController* camera = CameraController::instanse();
    if (!camera) return false;
    const eng::Vec3 at = camera->transform().Position();
    transform().SetPosition(eng::Vec3{at.x + offset.x, at.y + offset.y, transform().Position().z});
    return true;
}

} // namespace game
