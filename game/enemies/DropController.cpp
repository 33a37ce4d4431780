/*
 * Start loads the bomb template, and detection goes through the same Drop that direct callers use.
 */
#include "game/enemies/DropController.h"

#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

void DropController::Start() {
    LoadBullet("");
}

eng::GameObject* DropController::Drop(eng::Vec2 impulceVector) {
    if (!IsReady() || !BulletTemplate()) return nullptr;
    const eng::Vec2 at = Origin();
    eng::GameObject* bomb = BulletTemplate()->Instantiate(gameObject()->GetWorld(), eng::Vec3{at.x, at.y, 0});
    if (!bomb) return nullptr;
    if (auto* body = bomb->GetComponent<eng::Rigidbody2D>())
        body->AddForce(impulceVector, eng::ForceMode2D::Impulse);
    // Reached only once a bomb exists, so a failed drop costs no reload.
    StartReload();
    return bomb;
}

// Repeats every frame while someone is detected; the IsReady check in Drop paces the bombs.
void DropController::OnDetect(PlayerDetector* /*sender*/, eng::Transform* /*target*/) {
    Drop(dropImpulse);
}

} // namespace game
