#pragma once
// The climb away from the lava: the camera rises on its own, straight up, and the lava follows a fixed
// distance below the camera's centre. The rise waits a second, then builds up over five to its full rate.
// The amounts were tuned as steps of 0.02 s, so each frame advances by its share of such steps: the rise
// is the same at any frame rate. It stands still while the game is paused and for good once the attempt
// has ended (completed, or the hero died); the camera follows no one for the whole level.
//
// The lava object only moves; what it does to what it reaches is up to its own components (a kill zone).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class CameraController;

class LavaLevel : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "LavaLevel";
    // The step the rise's amounts are given for, in seconds.
    static constexpr float STEP = 0.02f;
    // Seconds for the factor to grow by 1.
    static constexpr float RAMP_TIME = 5;
    // The lava's surface below the camera's centre, in units.
    static constexpr float LAVA_BELOW = 4;
    static constexpr const char* HERO_TAG = "Player";

    eng::Handle<eng::GameObject> lava;
    // Grows by a fifth a second up to 1; the rise runs while it is above 0.
    float speedFactor = -0.2f;
    // Height gained so far, before `speed`.
    float progress = 0;
    // Units of height per unit of progress: at full rate the camera rises speed / STEP units a second.
    float speed = 1;
    // Where the climb is centred: the camera's x, and its height at the start.
    float centreX = 0;
    float startHeight = 0;
    // Above 0: the hero never climbs more than this far above the camera's centre: a hero ahead of the
    // rise pulls the camera, and the lava with it, up to him (the rise goes on from there). 0: the camera
    // rises at its own pace only.
    float keepInView = 0;

    static void Describe(eng::TypeBuilder<LavaLevel>& t) {
        t.Field("lava", &LavaLevel::lava)
            .Field("speedFactor", &LavaLevel::speedFactor)
            .Field("progress", &LavaLevel::progress)
            .Field("speed", &LavaLevel::speed)
            .Field("centreX", &LavaLevel::centreX)
            .Field("startHeight", &LavaLevel::startHeight)
            .Field("keepInView", &LavaLevel::keepInView);
    }

    // One frame of `dt` seconds of the rise on its own: the factor's growth, then the height it adds.
    void Advance(float dt);
    // With keepInView set, raises the progress so that a hero at `heroY` is no more than keepInView above
    // the camera's centre; it never lowers it.
    void KeepInView(float heroY);
    // The camera's height for the progress so far.
    float Height() const { return startHeight + progress * speed; }

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    CameraController* FindCam();
    // The camera at the climb's height, the lava below it.
    void Place(CameraController& c);

    eng::Handle<CameraController> cam;
    bool reportedNoCam = false;
    bool placed = false;
};

} // namespace game
