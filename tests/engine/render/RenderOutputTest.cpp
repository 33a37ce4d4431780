// What reaches the screen: a headless screenshot, whole-number scaling with bars, the placeholder for
// missing art, disabled cameras and the interface overlays.
#include "RenderFixture.h"

#include "engine/render/PictureLayout.h"

#include <cmath>
#include <cstring>
#include <iterator>

namespace eng::test {
namespace {

// Checks the whole path from world position to saved file, and that WorldToScreenPoint agrees with
// where the pixels landed.
TEST_F(RenderTest, ScreenshotShowsTheSpriteWhereTheCameraPutsIt) {
    StartRender(1280, 720);
    Camera* camera = MakeCamera({1, 0});
    MakeSprite("Art/Solid#red", {3, 1, 0});
    const auto shot = root.Path() / "shot.png";
    // The request is served by the next RunFrame, so the file can be loaded right after it.
    render->RequestScreenshot(shot.string());
    engine->RunFrame();

    SurfacePtr picture(IMG_Load(shot.c_str()));
    ASSERT_TRUE(picture) << "no screenshot at " << shot;
    ASSERT_EQ(picture->w, 1280);
    ASSERT_EQ(picture->h, 720);
    // Two units right of the camera and one up, a one-unit sprite: 64 screen pixels a unit at scale 2.
    const int left = 640 + 2 * 64 - 32, top = 360 - 64 - 32;
    // The sprite covers x 736 to 799 and y 264 to 327. Two opposite corners must be red and the
    // pixel just beyond each side must not be, which catches an error of one pixel in place or
    // size.
    EXPECT_EQ(PixelAt(picture.get(), left, top), RED);
    EXPECT_EQ(PixelAt(picture.get(), left + 63, top + 63), RED);
    EXPECT_EQ(PixelAt(picture.get(), left - 1, top + 32), BACKGROUND);
    EXPECT_EQ(PixelAt(picture.get(), left + 64, top + 32), BACKGROUND);
    EXPECT_EQ(PixelAt(picture.get(), left + 32, top - 1), BACKGROUND);
    EXPECT_EQ(PixelAt(picture.get(), left + 32, top + 64), BACKGROUND);
    EXPECT_EQ(PixelAt(picture.get(), 5, 5), BACKGROUND);

    // The answer is in window pixels with y counted downwards: one unit above the centre gives 360
    // - 64 = 296, which is top + 32.
    Vec3 screen = camera->WorldToScreenPoint({3, 1, 0});
    EXPECT_FLOAT_EQ(screen.x, left + 32.0f);
    EXPECT_FLOAT_EQ(screen.y, top + 32.0f);
}

// RunFrame skips the drawing in headless mode while no screenshot is waiting. Tests that want
// pixels without a file call DrawFrame through DrawAndRead instead, which draws regardless.
TEST_F(RenderTest, HeadlessFramesDrawNothingUntilAScreenshotIsDue) {
    StartRender(640, 360);
    MakeCamera({0, 0});
    MakeSprite("Art/Solid#red", {0, 0, 0});
    engine->RunFrame();
    EXPECT_EQ(render->LastFrame().cameras, 0);
    render->RequestScreenshot((root.Path() / "due.png").string());
    engine->RunFrame();
    EXPECT_EQ(render->LastFrame().cameras, 1);
    EXPECT_EQ(render->LastFrame().renderersDrawn, 1);
    EXPECT_TRUE(std::filesystem::exists(root.Path() / "due.png"));
    // One frame uses the request up, so later headless frames go back to drawing nothing.
    EXPECT_FALSE(render->ScreenshotDue());
}

// A window size with the whole-number scale and the picture rectangle expected in it, in window
// pixels.
struct ScalingCase {
    int width, height;
    int scale;
    SDL_Rect picture;
};

// The picture is 640x360 before enlarging, and what is left of the window is split evenly into
// bars. For 1366x768 at scale 2 that leaves 86 columns and 48 rows, so the picture starts at (43,
// 24).
TEST_F(RenderTest, PictureIsEnlargedByWholeNumbersWithBars) {
    const ScalingCase cases[] = {
        {1280, 720, 2, {0, 0, 1280, 720}},
        {1920, 1080, 3, {0, 0, 1920, 1080}},
        {1366, 768, 2, {43, 24, 1280, 720}}, // 94% of the width: whole numbers stay
        {700, 400, 1, {30, 20, 640, 360}},   // 91% of the width
    };
    for (const ScalingCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        StartRender(c.width, c.height);
        Camera* camera = MakeCamera({0, 0});
        // A sprite in the view's top-left corner shows where the picture starts.
        MakeSprite("Art/Solid#red", {-9.5f, 5.125f, 0});
        // Asked for before anything is drawn, so the layout must follow from the window size alone
        // and not from an earlier frame.
        PictureLayout layout = camera->Layout();
        EXPECT_EQ(layout.scale, c.scale);
        EXPECT_EQ(layout.rect.x, c.picture.x);
        EXPECT_EQ(layout.rect.y, c.picture.y);
        EXPECT_EQ(layout.rect.w, c.picture.w);
        EXPECT_EQ(layout.rect.h, c.picture.h);

        SurfacePtr frame = DrawAndRead();
        ASSERT_TRUE(frame);
        const SDL_Rect& p = c.picture;
        // At 1366x768 the sprite covers x 43 to 106: 43 + 64 - 1 = 106 is still red and 107 is
        // background.
        EXPECT_EQ(PixelAt(frame.get(), p.x, p.y), RED);
        // The sprite is 32 picture pixels wide: exactly 32 x scale screen pixels.
        EXPECT_EQ(PixelAt(frame.get(), p.x + 32 * c.scale - 1, p.y), RED);
        EXPECT_EQ(PixelAt(frame.get(), p.x + 32 * c.scale, p.y), BACKGROUND);
        EXPECT_EQ(PixelAt(frame.get(), p.x + p.w - 1, p.y + p.h - 1), BACKGROUND);
        // A bar is sampled just where the case leaves room for one; at 1280x720 the pixel outside
        // the picture would lie outside the window too.
        if (p.x > 0) {
            EXPECT_EQ(PixelAt(frame.get(), p.x - 1, p.y + 10), BLACK) << "bar on the left";
        }
        if (p.y > 0) {
            EXPECT_EQ(PixelAt(frame.get(), p.x + 10, p.y - 1), BLACK) << "bar on top";
        }
        if (p.x + p.w < c.width) {
            EXPECT_EQ(PixelAt(frame.get(), p.x + p.w, p.y + 10), BLACK) << "bar on the right";
        }
        if (p.y + p.h < c.height) {
            EXPECT_EQ(PixelAt(frame.get(), p.x + 10, p.y + p.h), BLACK) << "bar below";
        }

        // The world outlives the round, and a camera left in it would draw in the next window as
        // well. The sprites do stay, but the next round puts the same sprite on the same spot, so
        // they change nothing.
        world().Destroy(camera->gameObject());
        world().FlushDestroyed();
        engine->RemoveSystem(render.get());
        render.reset();
    }
}

// The software renderer's own row-by-row enlargement must give exactly the picture SDL's stretch gives, bars,
// interface and all, at each whole number and with the picture off the screen's corner.
TEST_F(RenderTest, DirectEnlargingDrawsTheSamePixelsAsTheStretch) {
    const ScalingCase cases[] = {
        {1280, 720, 2, {0, 0, 1280, 720}},
        {1920, 1080, 3, {0, 0, 1920, 1080}},
        {1366, 768, 2, {43, 24, 1280, 720}},
        {2560, 1440, 4, {0, 0, 2560, 1440}},
    };
    for (const ScalingCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        StartRender(c.width, c.height);
        // The fractional position puts sprite edges between picture pixels, so both ways of
        // enlarging must agree on rounding too. It also pushes the corner sprite about 10 pixels
        // off the left and 6 off the top.
        Camera* camera = MakeCamera({0.3f, -0.2f});
        // Edges of every kind: the picture's corners, a two-colour sprite, one half off the picture.
        MakeSprite("Art/Solid#corner", {-9.5f, 5.125f, 0});
        MakeSprite("Art/Solid#split", {2.25f, 0.5f, 0});
        MakeSprite("Art/Solid#green", {9.8f, -5.4f, 0});
        MakeSprite("Art/Solid#blue", {-3.1f, -2.7f, 0}, "Default", 1);
        // Placed from the window's bottom-right corner. At 1366x768 the box covers x 1146 to 1345
        // while the picture ends at 1322, so it lies across the picture and the right bar.
        render->AddOverlay([](SDL_Renderer* r, int w, int h) {
            SDL_SetRenderDrawColor(r, 255, 255, 0, 128);
            SDL_Rect box{w - 220, h - 130, 200, 100};
            SDL_RenderFillRect(r, &box);
        });

        SurfacePtr direct = DrawAndRead();
        // The counter proves which path drew the frame. Without this check and the one after the
        // second frame, the test would still pass if both frames came from the same path.
        EXPECT_EQ(render->LastFrame().directEnlargements, 1);
        render->SetDirectEnlarging(false);
        SurfacePtr stretched = DrawAndRead();
        EXPECT_EQ(render->LastFrame().directEnlargements, 0);
        ASSERT_TRUE(direct && stretched);
        ASSERT_EQ(direct->pitch, stretched->pitch);
        // Counts every differing pixel but remembers the first alone, so a failure gives one place
        // to look instead of a message for each pixel. Pixels are compared as four raw bytes.
        int differing = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < c.height; ++y) {
            const auto* a = static_cast<const Uint8*>(direct->pixels) + y * direct->pitch;
            const auto* b = static_cast<const Uint8*>(stretched->pixels) + y * stretched->pitch;
            for (int x = 0; x < c.width; ++x)
                if (std::memcmp(a + x * 4, b + x * 4, 4) != 0 && differing++ == 0) {
                    firstX = x;
                    firstY = y;
                }
        }
        EXPECT_EQ(differing, 0) << "first at " << firstX << "," << firstY;
        // And the picture is really there, not two blank frames alike.
        EXPECT_EQ(PixelAt(direct.get(), c.picture.x + c.picture.w / 2, c.picture.y + c.picture.h / 2),
                  BACKGROUND);
        // The red quarter, 16 picture pixels across, is cut by the picture's corner to about 6 by
        // 10. Picture pixel (2, 2) is therefore red, while (15, 20) falls in the blue part of the
        // same sprite.
        EXPECT_EQ(PixelAt(direct.get(), c.picture.x + 2 * c.scale, c.picture.y + 2 * c.scale), RED);
        EXPECT_EQ(PixelAt(direct.get(), c.picture.x + 15 * c.scale, c.picture.y + 20 * c.scale), BLUE);

        world().Destroy(camera->gameObject());
        world().FlushDestroyed();
        engine->RemoveSystem(render.get());
        render.reset();
    }
}

// Exactly one of scale and upscale is set in each case. A whole-number picture has scale; a fitted
// one has scale 0, and upscale is its real factor rounded up: 1024 / 640 = 1.6 gives 2, and 2400 /
// 640 = 3.75 gives 4. Auto keeps whole numbers at 94% of the width but fits the picture at 80%.
TEST(PictureLayout, WholeNumbersOnlyWhereTheyFillMostOfTheViewport) {
    struct Case {
        int width, height;
        PictureScaling scaling;
        int scale, upscale;
        SDL_Rect picture;
    };
    // Fitted rectangles keep the 16:9 shape and are centred. 1024 wide gives 576 high and (768 -
    // 576) / 2 = 96 above. Fill at 1366x768 is bound by the height: 768 * 16 / 9 is 1365.3, cut to
    // 1365, and the odd column left over does not move x from 0.
    const Case cases[] = {
        {1280, 720, PictureScaling::Auto, 2, 0, {0, 0, 1280, 720}},
        {1366, 768, PictureScaling::Auto, 2, 0, {43, 24, 1280, 720}},
        {1024, 768, PictureScaling::Auto, 0, 2, {0, 96, 1024, 576}},   // 1x would fill 62% and 47%
        {800, 600, PictureScaling::Auto, 0, 2, {0, 75, 800, 450}},     // 1x: 80% and 60%
        {2400, 1500, PictureScaling::Auto, 0, 4, {0, 75, 2400, 1350}}, // 3x: 80% and 72%
        {1920, 1200, PictureScaling::Auto, 3, 0, {0, 60, 1920, 1080}}, // 3x fills the width
        {1024, 768, PictureScaling::PixelPerfect, 1, 0, {192, 204, 640, 360}},
        {1366, 768, PictureScaling::Fill, 0, 3, {0, 0, 1365, 768}},
        {320, 400, PictureScaling::PixelPerfect, 0, 1, {0, 110, 320, 180}}, // too small for any whole number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " mode " +
                     std::to_string(static_cast<int>(c.scaling)));
        PictureLayout layout = PictureLayout::Fit({0, 0, c.width, c.height}, c.scaling);
        EXPECT_EQ(layout.scale, c.scale);
        EXPECT_EQ(layout.upscale, c.upscale);
        EXPECT_EQ(layout.rect.x, c.picture.x);
        EXPECT_EQ(layout.rect.y, c.picture.y);
        EXPECT_EQ(layout.rect.w, c.picture.w);
        EXPECT_EQ(layout.rect.h, c.picture.h);
    }
}

// Follows the 1024x768 case of the layout table through to pixels: the picture covers rows 96 to
// 671, with black above and below.
TEST_F(RenderTest, AFittedPictureFillsTheWindowWithEvenPixels) {
    StartRender(1024, 768);
    MakeCamera({0, 0});
    // A sprite in the view's top-left corner, 32 picture pixels wide: 51.2
    // screen pixels once fitted.
    MakeSprite("Art/Solid#red", {-9.5f, 5.125f, 0});
    SurfacePtr frame = DrawAndRead();
    ASSERT_TRUE(frame);
    EXPECT_EQ(PixelAt(frame.get(), 10, 95), BLACK) << "bar on top";
    EXPECT_EQ(PixelAt(frame.get(), 10, 96 + 576), BLACK) << "bar below";
    EXPECT_EQ(PixelAt(frame.get(), 0, 96), RED) << "the picture starts at the window's edge";
    // The sprite's edge falls at 51.2, inside column 51, which belongs partly to both colours. The
    // samples keep two pixels away on either side, so they do not depend on how that column is
    // mixed.
    EXPECT_EQ(PixelAt(frame.get(), 49, 100), RED);
    EXPECT_EQ(PixelAt(frame.get(), 53, 100), BACKGROUND);
    EXPECT_EQ(PixelAt(frame.get(), 1023, 96 + 575), BACKGROUND) << "the picture reaches the right edge";
}

// Called without a scaling mode, so this covers the default one. Half size is the largest that
// fits: 320 * 9 / 16 = 180 high, with (400 - 180) / 2 = 110 rows above.
TEST(PictureLayout, ShrinksAViewportSmallerThanThePictureKeepingItsShape) {
    PictureLayout layout = PictureLayout::Fit({0, 0, 320, 400});
    EXPECT_EQ(layout.scale, 0);
    EXPECT_EQ(layout.rect.w, 320);
    EXPECT_EQ(layout.rect.h, 180);
    EXPECT_EQ(layout.rect.y, 110);
}

TEST_F(RenderTest, CameraViewportPlacesThePictureInsideItsRectangle) {
    StartRender(1280, 720);
    Camera* camera = MakeCamera({0, 0});
    // The rectangle is in fractions of the window with y counted upwards, so y 0 to 0.5 is the
    // lower half. The 640x360 picture fills it exactly at scale 1 and leaves no bars.
    camera->SetRect({0.5f, 0, 0.5f, 0.5f}); // the bottom-right quarter: 640x360 at (640, 360)
    SurfacePtr frame = DrawAndRead();
    EXPECT_EQ(PixelAt(frame.get(), 640, 360), BACKGROUND);
    EXPECT_EQ(PixelAt(frame.get(), 1279, 719), BACKGROUND);
    // One pixel outside the rectangle on the left and on top: no camera covers these, so they stay
    // black and not the camera's background.
    EXPECT_EQ(PixelAt(frame.get(), 639, 360), BLACK);
    EXPECT_EQ(PixelAt(frame.get(), 640, 359), BLACK);
}

TEST_F(RenderTest, MissingPictureDrawsMagentaWithOneError) {
    StartRender(640, 360);
    MakeCamera({0, 0});
    // Starts before the sprites are made, so an error is caught whether it is logged on creation
    // or on drawing.
    LogCapture log;
    MakeSprite("Nowhere/Ghost#idle-0", {0, 0, 0});
    MakeSprite("Art/Solid#no-such-frame", {4, 0, 0});
    SurfacePtr frame = DrawAndRead();
    // The second frame is there for the error count below: a message logged on every draw would
    // double it.
    frame = DrawAndRead();
    EXPECT_EQ(PixelAt(frame.get(), 320, 180), MAGENTA);
    // The window is 640x360, so the scale is 1 and a unit is 32 pixels: four units right of the
    // centre is x 448.
    EXPECT_EQ(PixelAt(frame.get(), 320 + 4 * 32, 180), MAGENTA);
    EXPECT_EQ(log.Count(LogLevel::Error), 2) << "one error for each missing piece, however often it is drawn";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Nowhere/Ghost"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no-such-frame"));
}

TEST_F(RenderTest, BrokenAtlasFallsBackToThePlaceholder) {
    // The JSON breaks off in the middle of a frame, so the file exists but cannot be parsed. The
    // error has to name it, and drawing has to go on with the placeholder.
    root.Write("Art/Broken.json", "{\"image\": \"Broken.png\",\n \"frames\": [ {\"name\": ");
    StartRender(640, 360);
    MakeCamera({0, 0});
    LogCapture log;
    MakeSprite("Art/Broken#a", {0, 0, 0});
    SurfacePtr frame = DrawAndRead();
    EXPECT_EQ(PixelAt(frame.get(), 320, 180), MAGENTA);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken.json"));
}

// With no enabled camera nothing clears the window to a background colour, so it is black even
// where the sprite would be, and Camera::Main finds no camera although the tagged object still
// exists.
TEST_F(RenderTest, DisabledCameraDrawsNothing) {
    StartRender(640, 360);
    Camera* camera = MakeCamera({0, 0});
    MakeSprite("Art/Solid#red", {0, 0, 0});
    camera->SetEnabled(false);
    SurfacePtr frame = DrawAndRead();
    EXPECT_EQ(render->LastFrame().cameras, 0);
    EXPECT_EQ(PixelAt(frame.get(), 320, 180), BLACK);
    EXPECT_EQ(PixelAt(frame.get(), 10, 10), BLACK);
    EXPECT_EQ(Camera::Main(), nullptr);

    // Enabling must be enough to bring back both the picture and Camera::Main, without making a
    // new camera.
    camera->SetEnabled(true);
    frame = DrawAndRead();
    EXPECT_EQ(PixelAt(frame.get(), 320, 180), RED);
    EXPECT_EQ(Camera::Main(), camera);
}

// The camera with the higher depth is created first, so drawing in order of creation would let the
// other one cover it and fail the test.
TEST_F(RenderTest, CamerasDrawInDepthOrder) {
    StartRender(640, 360);
    Camera* front = MakeCamera({0, 0});
    front->SetDepth(1);
    front->SetRect({0, 0, 0.5f, 1}); // the left half: a small picture centred there
    Camera* back = MakeCamera({0, 0});
    back->SetDepth(-1);
    back->SetBackgroundColor({0, 1, 0, 1});
    SurfacePtr frame = DrawAndRead();
    EXPECT_EQ(render->LastFrame().cameras, 2);
    // The left viewport is 320x360, so its picture is shrunk to 320x180 and covers rows 90 to 269.
    // (160, 180) is its centre; (480, 180) is in the half which the full-window camera alone
    // reaches.
    EXPECT_EQ(PixelAt(frame.get(), 160, 180), BACKGROUND) << "the deeper camera draws over the other";
    EXPECT_EQ(PixelAt(frame.get(), 480, 180), (Rgb{0, 255, 0}));
}

TEST_F(RenderTest, OverlaysDrawAtScreenResolutionOverTheWorld) {
    StartRender(1280, 720);
    MakeCamera({0, 0});
    MakeSprite("Art/Solid#red", {0, 0, 0});
    // The overlays below capture these locals by reference, so no frame may be drawn once the test
    // body has returned.
    int seenW = 0, seenH = 0;
    std::vector<int> calls;
    render->AddOverlay(
        [&](SDL_Renderer* r, int w, int h) {
            calls.push_back(2);
            seenW = w;
            seenH = h;
            SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
            // At scale 2 one picture pixel covers columns 640 and 641 and rows 360 and 361. White
            // at (641, 361) beside red at (640, 361) shows that the overlay was not drawn on the
            // coarser grid.
            SDL_Rect pixel{641, 361, 1, 1}; // one screen pixel: finer than the picture's grid
            SDL_RenderFillRect(r, &pixel);
        },
        10);
    // Added second but with the lower order, so it must run first; calls then reads 1, 2. The
    // returned number is what RemoveOverlay takes.
    int first = render->AddOverlay([&](SDL_Renderer*, int, int) { calls.push_back(1); }, -5);
    SurfacePtr frame = DrawAndRead();
    EXPECT_EQ(seenW, 1280);
    EXPECT_EQ(seenH, 720);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(PixelAt(frame.get(), 641, 361), (Rgb{255, 255, 255}));
    EXPECT_EQ(PixelAt(frame.get(), 640, 361), RED);

    render->RemoveOverlay(first);
    // Forgets the first frame's calls, so the check below sees the second frame alone.
    calls.clear();
    DrawAndRead();
    EXPECT_EQ(calls, (std::vector<int>{2}));
}

// The colour pass covers the whole frame, the world and the interface over it, and the screenshot sees what
// the screen shows; cleared, the next frame is in colour again.
TEST_F(RenderTest, AGreyPassTurnsTheWorldAndTheInterfaceBlackAndWhite) {
    StartRender(1280, 720);
    MakeCamera({0, 0});
    MakeSprite("Art/Solid#red", {-2, 0, 0});
    MakeSprite("Art/Solid#green", {0, 0, 0});
    MakeSprite("Art/Solid#blue", {2, 0, 0});
    render->AddOverlay([](SDL_Renderer* r, int, int) {
        SDL_SetRenderDrawColor(r, 250, 200, 20, 255); // a warning-yellow panel of the interface
        SDL_Rect panel{10, 10, 40, 20};
        SDL_RenderFillRect(r, &panel);
    });
    // The usual luma weights for red, green and blue, rounded to the nearest whole: RED gives
    // 65.78 + 23.48 + 4.56 = 93.82, so 94.
    const auto grey = [](Rgb c) {
        const int y = static_cast<int>(std::lround(0.299 * c.r + 0.587 * c.g + 0.114 * c.b));
        return Rgb{y, y, y};
    };
    // Two units are 128 pixels at scale 2, which puts the sprites at 512, 640 and 768. The sky
    // spot at row 100 is clear of them, as they cover rows 328 to 391.
    const struct {
        const char* what;
        int x, y;
        Rgb colour;
    } spots[] = {
        {"red sprite", 640 - 128, 360},  {"green sprite", 640, 360},
        {"blue sprite", 640 + 128, 360}, {"sky", 640, 100},
        {"interface", 20, 20},
    };
    // Matched to spots by index, so the two lists must keep the same order and length.
    const Rgb colours[] = {RED, GREEN, BLUE, BACKGROUND, Rgb{250, 200, 20}};

    render->SetColourMatrix(ColourMatrix::Greyscale());
    const auto shot = root.Path() / "grey.png";
    render->RequestScreenshot(shot.string());
    engine->RunFrame();
    SurfacePtr picture(IMG_Load(shot.c_str()));
    ASSERT_TRUE(picture);
    for (std::size_t i = 0; i < std::size(spots); ++i) {
        SCOPED_TRACE(spots[i].what);
        const Rgb seen = PixelAt(picture.get(), spots[i].x, spots[i].y);
        const Rgb expected = grey(colours[i]);
        // The channels must be exactly equal, or a tint would remain. The grey level itself may be
        // off by one, which leaves room for different rounding in the colour pass.
        EXPECT_EQ(seen.r, seen.g);
        EXPECT_EQ(seen.g, seen.b);
        EXPECT_NEAR(seen.r, expected.r, 1) << seen;
    }

    // Any matrix, not only a grey one: red and blue change places.
    ColourMatrix swap;
    // The four entries exchange red and blue and leave green as it was: the sprite's 220, 40, 40
    // becomes 40, 40, 220, and the panel's 250, 200, 20 becomes 20, 200, 250.
    swap.m[0][0] = swap.m[2][2] = 0;
    swap.m[0][2] = swap.m[2][0] = 1;
    render->SetColourMatrix(swap);
    SurfacePtr swapped = DrawAndRead();
    EXPECT_EQ(PixelAt(swapped.get(), 640 - 128, 360), (Rgb{RED.b, RED.g, RED.r}));
    EXPECT_EQ(PixelAt(swapped.get(), 20, 20), (Rgb{20, 200, 250}));

    // An empty optional takes the pass away. The exact comparison below then shows that no
    // rounding or old matrix lingers in the next frame.
    render->SetColourMatrix(std::nullopt);
    SurfacePtr again = DrawAndRead();
    for (std::size_t i = 0; i < std::size(spots); ++i)
        EXPECT_EQ(PixelAt(again.get(), spots[i].x, spots[i].y), colours[i]) << spots[i].what;
}

// Checks what HandleEvent returns, which is true for the keys that toggle. Either Alt key and
// either Enter key will do. A repeated F11 is refused, or holding the key down would flip the
// window back and forth.
TEST_F(RenderTest, FullscreenTogglesOnF11AndAltEnterOnly) {
    struct KeyCase {
        SDL_Keycode key;
        Uint16 mod;
        Uint8 repeat;
        bool toggles;
    };
    const KeyCase cases[] = {{SDLK_F11, KMOD_NONE, 0, true},      {SDLK_RETURN, KMOD_LALT, 0, true},
                             {SDLK_KP_ENTER, KMOD_RALT, 0, true}, {SDLK_RETURN, KMOD_NONE, 0, false},
                             {SDLK_F11, KMOD_NONE, 1, false},     {SDLK_F10, KMOD_NONE, 0, false}};
    StartRender(640, 360);
    for (const KeyCase& c : cases) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = c.key;
        e.key.keysym.mod = c.mod;
        e.key.repeat = c.repeat;
        EXPECT_EQ(render->HandleEvent(e), c.toggles) << SDL_GetKeyName(c.key) << " mod " << c.mod;
    }
}

TEST_F(RenderTest, TexturesAreMadeAgainAfterTheDeviceLosesThem) {
    StartRender(640, 360);
    MakeCamera({0, 0});
    MakeSprite("Art/Solid#green", {0, 0, 0});
    // The first frame makes the textures; without it there would be nothing to lose, and the test
    // would pass even if the event were ignored.
    DrawAndRead();
    SDL_Event reset{};
    // SDL sends this event when the device was reset and its textures have to be created again.
    // Here it is made by hand and passed straight to the render system.
    reset.type = SDL_RENDER_DEVICE_RESET;
    render->HandleEvent(reset);
    SurfacePtr frame = DrawAndRead();
    EXPECT_EQ(PixelAt(frame.get(), 320, 180), GREEN);
}

TEST_F(RenderTest, ScreenshotToAnUnwritablePathLogsAnError) {
    StartRender(640, 360);
    MakeCamera({0, 0});
    LogCapture log;
    // The folder is never created, so the file cannot be opened. The frame must still finish, and
    // the log must carry the path so that the failed screenshot can be traced.
    render->RequestScreenshot((root.Path() / "no-such-folder" / "shot.png").string());
    engine->RunFrame();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no-such-folder"));
}

} // namespace
} // namespace eng::test
