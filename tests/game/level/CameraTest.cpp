/*
 * Checks where the camera ends up: on a grid of 1/32 unit, on its target at once when one is set,
 * and closer to it frame by frame afterwards, with a limit on how far a falling target may get
 * ahead. The fixture puts a camera at depth -10 with a separate target object, and the tests move
 * the target, run frames and read the camera's position back. Its speed of 0 switches the glide
 * off, so tests of the glide set a speed of their own, usually after the target, whose setting
 * makes the jump. The sky's scale is read from a child of the camera, and the viewport fit is
 * plain arithmetic tested without an engine.
 */
#include "engine/render/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/CameraController.h"
#include "game/level/CameraViewport.h"
#include "game/types/GameContext.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using game::CameraController;
using game::CameraViewport;

class CameraTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        game::Attach(context, world());
        cameraObject = world().CreateObject("Camera");
        cameraObject->transform().SetPosition(eng::Vec3{0, 0, -10});
        camera = cameraObject->AddComponent<eng::Camera>();
        controller = cameraObject->AddComponent<CameraController>();
        // With no glide the camera moves by jumps alone, so a test that runs frames sees no drift
        // it did not ask for.
        controller->speed = 0;
        targetObject = world().CreateObject("Target");
    }
    eng::Vec3 CameraPos() const { return cameraObject->transform().Position(); }

    game::GameContext context; // fresh per test
    eng::GameObject* cameraObject = nullptr;
    eng::Camera* camera = nullptr;
    CameraController* controller = nullptr;
    eng::GameObject* targetObject = nullptr;
};

TEST_F(CameraTest, SnapsToThe32ndGridRoundingHalfToEven) {
    struct Case {
        float in, out;
    };
    // The ties are multiples of 1/64, which a float holds exactly, so times 32 they really are
    // halves. Rounding halves away from zero would turn 0.5 into 1 and 2.5 into 3, and those rows
    // would fail.
    const Case cases[] = {
        {10.01f, 10.0f},          // 320.32 -> 320
        {3.49f, 3.5f},            // 111.68 -> 112
        {1.0f / 64, 0.0f},        // 0.5 -> 0 (even)
        {3.0f / 64, 2.0f / 32},   // 1.5 -> 2 (even)
        {5.0f / 64, 2.0f / 32},   // 2.5 -> 2 (even)
        {-1.0f / 64, 0.0f},       // -0.5 -> -0
        {-3.0f / 64, -2.0f / 32}, // -1.5 -> -2
        {7.25f, 7.25f},
    };
    for (const Case& c : cases) {
        // The depth of 99 is there to be ignored: the camera has to stay at the -10 it was created
        // with.
        controller->SetPosition(c.in, c.in, 99);
        EXPECT_FLOAT_EQ(CameraPos().x, c.out) << c.in;
        EXPECT_FLOAT_EQ(CameraPos().y, c.out) << c.in;
        EXPECT_FLOAT_EQ(CameraPos().z, -10) << "the camera keeps its own depth";
    }
}

TEST_F(CameraTest, SettingATargetJumpsToItSnappedWithOffset) {
    targetObject->transform().SetPosition(eng::Vec3{10.01f, 3.49f, 0});
    controller->SetTarget(&targetObject->transform());
    EXPECT_FLOAT_EQ(CameraPos().x, 10.0f);
    EXPECT_FLOAT_EQ(CameraPos().y, 3.5f);

    // The offset is added before snapping: 10.01 + 1 = 11.01 is 352.32 steps, giving 352 / 32 =
    // 11, and 3.49 + 2 = 5.49 is 175.68 steps, giving 176 / 32 = 5.5. A new offset shows at once
    // here because the target is set again.
    controller->offset = eng::Vec3{1, 2, 0};
    controller->SetTarget(&targetObject->transform());
    EXPECT_FLOAT_EQ(CameraPos().x, 11.0f);
    EXPECT_FLOAT_EQ(CameraPos().y, 5.5f);
}

TEST_F(CameraTest, GlideCoversAFractionOfTheStepPerFrameAndRunsWhilePaused) {
    Frames(1);
    controller->speed = 6; // 6 x 1/60 = a tenth of the way each frame
    // Set while the target is still at the origin, so the jump goes nowhere. Moving the target
    // afterwards leaves the whole 32 units to the glide.
    controller->SetTarget(&targetObject->transform());
    targetObject->transform().SetPosition(eng::Vec3{32, 0, 0});
    Frames(1);
    // A tenth of 32 is 3.2, which is 102.4 steps of 1/32, so the camera stands at 102 / 32 =
    // 3.1875.
    EXPECT_FLOAT_EQ(CameraPos().x, 3.1875f); // 3.2 snapped
    eng::Time::SetTimeScale(services(), 0);
    Frames(1);
    EXPECT_GT(CameraPos().x, 3.1875f) << "the glide follows the physics step, not scaled time";
    eng::Time::SetTimeScale(services(), 1);
}

TEST_F(CameraTest, SpeedLimitsAndClearingTheTarget) {
    Frames(1);
    controller->SetTarget(&targetObject->transform());
    targetObject->transform().SetPosition(eng::Vec3{4, 2, 0});
    Frames(5);
    EXPECT_FLOAT_EQ(CameraPos().x, 0) << "speed 0 never moves after the jump";

    // A fraction of 2 would carry the camera from 0 past the target to 8; held at 1, it lands
    // exactly on 4.
    controller->speed = 120; // x 1/60 = 2, clamped to the goal
    Frames(1);
    EXPECT_FLOAT_EQ(CameraPos().x, 4);
    EXPECT_FLOAT_EQ(CameraPos().y, 2);

    controller->SetTarget(nullptr);
    targetObject->transform().SetPosition(eng::Vec3{-8, 1, 0});
    Frames(3);
    EXPECT_FLOAT_EQ(CameraPos().x, 4) << "no target freezes the camera";
    EXPECT_EQ(controller->Target(), nullptr);

    // Setting the target again jumps straight to it, however far it moved while nobody followed
    // it.
    controller->SetTarget(&targetObject->transform());
    EXPECT_FLOAT_EQ(CameraPos().x, -8);
}

TEST_F(CameraTest, ALongFallNeverLeavesTheBottomOfTheView) {
    Frames(1);
    // A twelfth of the way each frame. Against a fall of 40 / 60 = 0.67 units a frame the glide
    // alone would settle about 7.3 units behind, so it is the margin that has to hold the camera.
    controller->speed = 5;
    controller->SetTarget(&targetObject->transform());
    // Falling at 40 units a second for a second, far beyond what the glide follows.
    float deepest = 0;
    for (int i = 1; i <= 60; ++i) {
        targetObject->transform().SetPosition(eng::Vec3{0, -40.0f * static_cast<float>(i) / 60, 0});
        Frames(1);
        // Measured after every frame and kept as the largest gap, so that a single bad frame in
        // the middle of the fall is caught as well.
        deepest = std::max(deepest, CameraPos().y - targetObject->transform().Position().y);
    }
    // The extra 1/32 allows for snapping, which can move the camera off the exact margin by part
    // of a grid step.
    EXPECT_LE(deepest, CameraController::MAX_BELOW + 1.0f / 32) << "never further below than the margin";
    EXPECT_GT(deepest, 3.0f) << "the glide still lags a fall: the margin is used, not a hard lock";
    // Rising is the glide's alone: a target far above is reached slowly.
    targetObject->transform().SetPosition(eng::Vec3{0, 0, 0});
    Frames(1);
    EXPECT_LT(CameraPos().y, -30.0f);
}

TEST_F(CameraTest, FollowsNothingOnceTheTargetIsDestroyed) {
    Frames(1);
    // Fast enough to reach a target in one frame, so a controller that still followed the
    // destroyed one would not be hidden by a slow glide.
    controller->speed = 120;
    controller->SetTarget(&targetObject->transform());
    world().Destroy(targetObject);
    Frames(2);
    EXPECT_EQ(controller->Target(), nullptr);
    EXPECT_FLOAT_EQ(CameraPos().x, 0);
}

TEST_F(CameraTest, RegistersItselfAndScalesTheSkyWhenThereIsOne) {
    eng::GameObject* sky = world().CreateObject("Sky", cameraObject);
    // Set before the first frame so that the scale read below was worked out for this size.
    camera->SetOrthographicSize(11.2f);
    Frames(1);
    EXPECT_EQ(CameraController::instanse(), controller);
    EXPECT_FLOAT_EQ(sky->transform().LocalScale().x, 2.0f);
    EXPECT_FLOAT_EQ(sky->transform().LocalScale().y, 2.0f);
}

// A sky with a picture is scaled by the picture's own height, so at the standard size it is drawn pixel for
// pixel and at any size it just fills the view.
TEST_F(CameraTest, TheSkyPictureFillsTheViewExactly) {
    eng::GameObject* sky = world().CreateObject("Sky", cameraObject);
    sky->AddComponent<eng::SpriteRenderer>()->SetSprite("Tiles/ForestSky");
    // 180 pixels at 16 to the unit make a picture 11.25 units high, half of which is 5.625. The
    // orthographic size is half the height of the view, so the two compare directly: size 4 needs
    // a scale of 4 / 5.625, about 0.71.
    const float pictureHalfHeight = 180.0f / 16.0f / 2.0f;
    for (float size : {eng::STANDARD_ORTHOGRAPHIC_SIZE, 2 * eng::STANDARD_ORTHOGRAPHIC_SIZE, 4.0f}) {
        // The size changes between frames with the sky already in place, so the scale has to be
        // worked out again and not just once at the start.
        camera->SetOrthographicSize(size);
        Frames(1);
        EXPECT_FLOAT_EQ(sky->transform().LocalScale().y, size / pictureHalfHeight) << size;
    }
}

TEST_F(CameraTest, WorksWithoutASky) {
    Frames(1);
    // With no sky to scale, the call has to be harmless and must leave the camera's size alone.
    controller->SetScale(3);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), eng::STANDARD_ORTHOGRAPHIC_SIZE) << "the scene's size stays";
    EXPECT_EQ(CameraController::instanse(), controller);
}

TEST(CameraViewportFit, BarsOnTheLongSides) {
    struct Case {
        float width, height;
        eng::Rect expected;
    };
    const Case cases[] = {
        {1920, 1080, {0, 0, 1, 1}},
        {1024, 768, {0, 0.125f, 1, 0.75f}},           // 4:3
        {2560, 1080, {(1 - 0.75f) / 2, 0, 0.75f, 1}}, // 21:9 (64:27)
    };
    for (const Case& c : cases) {
        // The argument is the window's shape relative to 16:9. For 1024x768 it is 1.333 / 1.778 =
        // 0.75: the view takes 0.75 of the height with bars of 0.125 above and below. For
        // 2560x1080 it is 1.333, so the width shrinks to 1 / 1.333 = 0.75.
        eng::Rect r = CameraViewport::FitRect(c.width / c.height / (16.0f / 9.0f));
        EXPECT_NEAR(r.x, c.expected.x, 1e-5) << c.width << "x" << c.height;
        EXPECT_NEAR(r.y, c.expected.y, 1e-5) << c.width << "x" << c.height;
        EXPECT_NEAR(r.w, c.expected.w, 1e-5) << c.width << "x" << c.height;
        EXPECT_NEAR(r.h, c.expected.h, 1e-5) << c.width << "x" << c.height;
    }
}

} // namespace
