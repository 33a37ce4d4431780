#include "game/level/CameraController.h"

#include "game/level/LevelState.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace game {

CameraController* CameraController::instanse() {
    return BoundLevelState().camera.Get();
}

void CameraController::Describe(eng::TypeBuilder<CameraController>& t) {
    t.Field("target", &CameraController::target);
    t.Field("speed", &CameraController::speed);
    t.Field("offset", &CameraController::offset);
}

// For example 0.05 becomes 1.6 grid steps, rounds to 2 and comes back as 0.0625.
float CameraController::Snap(float v) {
    // nearbyint follows the default rounding mode, which is to nearest with ties to even.
    return static_cast<float>(std::nearbyint(static_cast<double>(v) * GRID) / GRID);
}

void CameraController::Awake() {
    // Registered as early as possible as well, so a level created in the same frame finds the camera.
    LevelStateOf(*this).camera = this;
}

void CameraController::Start() {
    LevelStateOf(*this).camera = this;
    eng::Transform* child = transform().Find(SKY_NAME);
    sky = child ? child->gameObject() : nullptr;
    if (target) SetTarget(Target());
}

void CameraController::OnDestroy() {
    LevelState* level = FindState<LevelState>(*this);
    if (level && level->camera == this) level->camera.Reset();
}

void CameraController::SetTarget(eng::Transform* newTarget) {
    target = newTarget ? newTarget->gameObject() : nullptr;
    if (!newTarget) return;
    eng::Vec3 p = newTarget->Position();
    SetPosition(p.x + offset.x, p.y + offset.y, p.z + offset.z);
}

void CameraController::SetPosition(float x, float y, float /*z*/) {
    eng::Vec3 current = transform().Position();
    transform().SetPosition(eng::Vec3{Snap(x), Snap(y), current.z});
}

void CameraController::SetScale(float /*value*/) {
    RefreshSkyScale();
}

float CameraController::SkyHalfHeight(eng::GameObject& sky) {
    // Scaled by its own picture's height, the sky fills the view exactly: at the standard size it is drawn
    // pixel for pixel, which the software renderer copies several times faster than a stretch.
    const auto* renderer = sky.GetComponent<eng::SpriteRenderer>();
    const eng::SpriteRef sprite = renderer ? renderer->CurrentSprite() : eng::SpriteRef{};
    if (!sprite || sprite.sprite->placeholder) return SKY_HALF_HEIGHT;
    const float half = sprite.sprite->SizeInUnits().y * 0.5f;
    return half > 0 ? half : SKY_HALF_HEIGHT;
}

void CameraController::RefreshSkyScale() {
    if (!sky) return;
    eng::Camera* camera = gameObject()->GetComponent<eng::Camera>();
    float halfHeight = camera ? camera->OrthographicSize() : eng::STANDARD_ORTHOGRAPHIC_SIZE;
    float s = halfHeight / SkyHalfHeight(*sky);
    sky->transform().SetLocalScale(eng::Vec2{s, s});
}

void CameraController::Update() {
    if (eng::Transform* t = Target()) {
        eng::Vec3 goal = t->Position();
        goal = eng::Vec3{goal.x + offset.x, goal.y + offset.y, goal.z + offset.z};
        eng::Vec3 from = transform().Position();
        float k = std::clamp(speed * eng::Time::fixedDeltaTime(), 0.0f, 1.0f);
        float y = from.y + (goal.y - from.y) * k;
        // A long fall outruns the glide: the camera catches up at once rather than lose the target off the
        // bottom of the view.
        if (goal.y < y - MAX_BELOW) y = goal.y + MAX_BELOW;
        SetPosition(from.x + (goal.x - from.x) * k, y, from.z);
    }
    RefreshSkyScale();
}

} // namespace game
