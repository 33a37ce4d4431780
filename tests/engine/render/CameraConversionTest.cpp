// Points between the world, the camera's viewport and the screen, where the viewport is the rectangle the
// enlarged picture really covers (bars excluded).
#include "RenderFixture.h"

namespace eng::test {
namespace {

void ExpectNear(Vec3 got, Vec3 want, float tolerance = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

TEST_F(RenderTest, ViewportAndScreenPointsRoundTrip) {
    struct Setup {
        int width, height;
        float size;
        Vec2 cameraAt;
    };
    const Setup setups[] = {{1280, 720, STANDARD_ORTHOGRAPHIC_SIZE, {0, 0}},
                            {1366, 768, STANDARD_ORTHOGRAPHIC_SIZE, {3.25f, -2}},
                            {800, 600, 3.0f, {-40, 12.5f}}};
    const Vec3 points[] = {{0, 0, 0}, {1.5f, -0.75f, 2}, {-9.99f, 5.5f, -1}, {25, -30, 0}};
    for (const Setup& s : setups) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        StartRender(s.width, s.height);
        Camera* camera = MakeCamera(s.cameraAt, s.size);
        for (Vec3 p : points) {
            Vec3 world{s.cameraAt.x + p.x, s.cameraAt.y + p.y, p.z};
            ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world);
            ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world);
        }
        world().Destroy(camera->gameObject());
        world().FlushDestroyed();
        engine->RemoveSystem(render.get());
        render.reset();
    }
}

TEST_F(RenderTest, ViewportCornersAreThePictureCornersOnScreen) {
    StartRender(1366, 768); // the picture: 1280x720 at (43, 24)
    Camera* camera = MakeCamera({3, -2});
    // The camera sits at z -10, so a point at z 0 lies 10 in front of it.
    ExpectNear(camera->WorldToViewportPoint({3, -2, 0}), {0.5f, 0.5f, 10});
    ExpectNear(camera->WorldToViewportPoint({-7, -7.625f, 0}), {0, 0, 10});
    ExpectNear(camera->WorldToScreenPoint({3, -2, 0}), {683, 384, 10});
    ExpectNear(camera->WorldToScreenPoint({-7, 3.625f, 0}), {43, 24, 10});
    ExpectNear(camera->WorldToScreenPoint({13, -7.625f, 0}), {1323, 744, 10});
    ExpectNear(camera->ScreenToWorldPoint({43, 24, 10}), {-7, 3.625f, 0});
}

TEST_F(RenderTest, ViewportRectangleMovesTheScreenPoints) {
    StartRender(800, 600);
    Camera* camera = MakeCamera({0, 0});
    // A 16:9 band across a 4:3 screen, as the game's viewport fitting sets it: 800x450 at y 75, which the
    // picture fills (at 1x it would fill only 80% of its width).
    camera->SetRect({0, 0.125f, 1, 0.75f});
    PictureLayout layout = camera->Layout();
    EXPECT_EQ(layout.rect.x, 0);
    EXPECT_EQ(layout.rect.y, 75);
    ExpectNear(camera->WorldToScreenPoint({-10, 5.625f, -10}), {0, 75, 0});
    ExpectNear(camera->WorldToScreenPoint({10, -5.625f, -10}), {800, 525, 0});
}

} // namespace
} // namespace eng::test
