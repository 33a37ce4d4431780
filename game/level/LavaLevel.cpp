/*
 * Drives a climb that scrolls by itself: each unpaused frame adds to a progress value, which gives
 * the camera's height, and the lava is moved with the camera. Update looks the camera up through
 * LevelState, advances the progress, lifts it for a hero who is ahead, then places both. Without a
 * camera nothing moves.
 */
#include "game/level/LavaLevel.h"

#include "game/actors/CombatReach.h"
#include "game/level/CameraController.h"
#include "game/level/LevelController.h"
#include "game/level/LevelState.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <algorithm>

namespace game {

void LavaLevel::Start() {
    FindCam();
}

CameraController* LavaLevel::FindCam() {
    if (!cam) cam = LevelStateOf(*this).camera;
    return cam.Get();
}

void LavaLevel::FixedUpdate() {
    // PlayerSpawner aims the camera at a new character unless the level has isStaticCam, so the
    // target is cleared repeatedly, not just once.
    if (CameraController* c = cam.Get()) c->SetTarget(nullptr);
}

void LavaLevel::Advance(float dt) {
    if (speedFactor < 1) speedFactor = std::min(1.0f, speedFactor + dt / RAMP_TIME);
    // At full factor a frame of 0.01 s adds 0.01 / 0.02 = 0.5.
    if (speedFactor > 0) progress += speedFactor * (dt / STEP);
}

void LavaLevel::KeepInView(float heroY) {
    if (keepInView <= 0 || speed <= 0) return;
    // Height() solved for progress: hero at 20, keepInView 3, startHeight 5 and speed 2 need (20 -
    // 3 - 5) / 2 = 6.
    const float needed = (heroY - keepInView - startHeight) / speed;
    progress = std::max(progress, needed);
}

void LavaLevel::Update() {
    CameraController* c = FindCam();
    if (!c && !reportedNoCam) {
        reportedNoCam = true;
        eng::Log::Error("LavaLevel on " + gameObject()->Name() + " in " + CombatReach::MapName() +
                        ": no camera controller in the scene; the climb and the lava stand still");
    }
    if (c && !placed) {
        // The climb's first picture, before the character choice ends: the camera at its start, the lava
        // below.
        placed = true;
        Place(*c);
    }
    if (!c || CombatReach::IsGamePaused()) return;
    c->SetTarget(nullptr);
    const LevelController* level = LevelStateOf(*this).controller.Get();
    if (level && level->isAlreadyComplete) return;
    Advance(eng::Time::deltaTime(services()));
    if (const eng::GameObject* hero = gameObject()->GetWorld().FindWithTag(HERO_TAG))
        KeepInView(hero->transform().Position().y);
    Place(*c);
}

void LavaLevel::Place(CameraController& c) {
    c.SetTarget(nullptr);
    c.SetPosition(centreX, Height(), c.transform().Position().z);
    if (eng::GameObject* l = lava.Get()) {
        const eng::Vec3 at = c.transform().Position();
        l->transform().SetPosition(eng::Vec3{at.x, at.y - LAVA_BELOW, 0});
    }
}

} // namespace game
