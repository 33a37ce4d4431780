/*
 * Gives a test a world, a window to draw it into and a way to check single pixels. SetUp writes
 * the art and builds an engine on the temporary root. The test then calls StartRender with a
 * window size, fills the world through MakeCamera and MakeSprite, and takes a frame with
 * DrawAndRead for PixelAt to sample. StartRender has to come before DrawAndRead, which uses the
 * render pointer without a check.
 */
#pragma once
// A headless engine and render system over a resource root made per test: sprite sheets of solid, known
// colours (so a test can tell which sprite lies on top of which) and the game's sorting layers.

#include "support/TempDir.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace eng::test {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// GoogleTest prints through this, so a failed comparison shows the channel values rather than raw
// bytes.
inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

constexpr Rgb RED{220, 40, 40};
constexpr Rgb GREEN{40, 200, 60};
constexpr Rgb BLUE{40, 60, 220};
// Differs from BLACK in every channel, so a test can tell a picture cleared by its camera from the
// bars around it.
constexpr Rgb BACKGROUND{10, 20, 30};
constexpr Rgb BLACK{0, 0, 0};
constexpr Rgb MAGENTA{255, 0, 255};

// "Art/Solid#red", "#green", "#blue": 16x16 (one unit); "#split": left half red, right half blue;
// "#corner": blue with a red top-left quarter.
constexpr const char* SOLID_SHEET = "Art/Solid";

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEchoToStderr(false);
        WriteSheet();
        CopyFile(std::filesystem::path(HOGFRONT_TEST_ASSETS) / "Render/SortingLayers.json",
                 "Render/SortingLayers.json");
        EngineConfig cfg;
        cfg.assetsRoot = root.Path();
        engine = std::make_unique<Engine>(cfg);
    }
    void TearDown() override {
        // The render system was built with a reference to the engine, so it goes first.
        render.reset();
        engine.reset();
        Log::SetEchoToStderr(true);
    }

    void StartRender(int width, int height) {
        RenderSettings settings;
        settings.headless = true;
        settings.width = width;
        settings.height = height;
        // The engine was handed a raw pointer, so the old system is taken off its list before it
        // is destroyed.
        if (render) engine->RemoveSystem(render.get());
        // Without this reset the assignment below would build the new system while the old one
        // still existed.
        render.reset();
        render = std::make_unique<RenderSystem>(*engine, settings);
        engine->AddSystem(render.get());
    }

    World& world() { return engine->world(); }
    Services& services() { return engine->services(); }

    // At the default size the view is 20 units wide and 11.25 high, so around the position x runs
    // from -10 to 10 and y from -5.625 to 5.625.
    Camera* MakeCamera(Vec2 position, float size = STANDARD_ORTHOGRAPHIC_SIZE) {
        GameObject* o = world().CreateObject("Main Camera");
        o->SetTag(Camera::MAIN_CAMERA_TAG);
        o->transform().SetPosition(Vec3{position, -10});
        Camera* c = o->AddComponent<Camera>();
        c->SetOrthographicSize(size);
        c->SetBackgroundColor({BACKGROUND.r / 255.0f, BACKGROUND.g / 255.0f, BACKGROUND.b / 255.0f, 1});
        return c;
    }

    SpriteRenderer* MakeSprite(const std::string& sprite, Vec3 position, const std::string& layer = "Default",
                               int order = 0) {
        GameObject* o = world().CreateObject(sprite);
        o->transform().SetPosition(position);
        auto* s = o->AddComponent<SpriteRenderer>();
        s->SetSprite(sprite);
        s->SetSortingLayerName(layer);
        s->SetSortingOrder(order);
        return s;
    }

    // Draws one frame and reads it back from the renderer.
    SurfacePtr DrawAndRead() {
        render->DrawFrame();
        return render->window().ReadPixels();
    }

    // Outside the surface, or without one, this records a failure and returns -1 in each channel,
    // which no real pixel can equal. The test goes on, since EXPECT does not leave the function.
    static Rgb PixelAt(SDL_Surface* s, int x, int y) {
        EXPECT_TRUE(s && x >= 0 && y >= 0 && x < s->w && y < s->h)
            << "pixel " << x << "," << y << " is outside";
        if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {-1, -1, -1};
        SDL_LockSurface(s);
        Uint32 value = 0;
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        std::memcpy(&value, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
        SDL_UnlockSurface(s);
        Uint8 r, g, b;
        SDL_GetRGB(value, s->format, &r, &g, &b);
        return {r, g, b};
    }

    // A missing source file ends this function but not its caller, because a fatal assertion
    // returns from the function it stands in.
    void CopyFile(const std::filesystem::path& from, const std::string& to) {
        std::ifstream in(from, std::ios::binary);
        ASSERT_TRUE(in) << "missing " << from;
        std::stringstream text;
        text << in.rdbuf();
        root.Write(to, text.str());
    }

    TempDir root;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<RenderSystem> render;

private:
    static void Fill(SDL_Surface* s, int x, int y, int w, int h, Rgb c) {
        SDL_Rect r{x, y, w, h};
        SDL_FillRect(s, &r,
                     SDL_MapRGBA(s->format, static_cast<Uint8>(c.r), static_cast<Uint8>(c.g),
                                 static_cast<Uint8>(c.b), 255));
    }

    // The five frames lie side by side, 16 pixels each, which makes the sheet 80 wide. The
    // rectangles painted here and the frames in the JSON must stay in step.
    void WriteSheet() {
        SurfacePtr sheet(SDL_CreateRGBSurfaceWithFormat(0, 80, 16, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_TRUE(sheet);
        Fill(sheet.get(), 0, 0, 16, 16, RED);
        Fill(sheet.get(), 16, 0, 16, 16, GREEN);
        Fill(sheet.get(), 32, 0, 16, 16, BLUE);
        Fill(sheet.get(), 48, 0, 8, 16, RED);
        Fill(sheet.get(), 56, 0, 8, 16, BLUE);
        Fill(sheet.get(), 64, 0, 16, 16, BLUE);
        // Painted after the blue square, which would otherwise cover it.
        Fill(sheet.get(), 64, 0, 8, 8, RED);
        std::filesystem::create_directories(root.Path() / "Art");
        ASSERT_EQ(IMG_SavePNG(sheet.get(), (root.Path() / "Art/Solid.png").c_str()), 0);
        root.Write("Art/Solid.json", R"({"image": "Solid.png", "pixelsPerUnit": 16, "frames": [
            {"name": "red", "x": 0, "y": 0, "w": 16, "h": 16},
            {"name": "green", "x": 16, "y": 0, "w": 16, "h": 16},
            {"name": "blue", "x": 32, "y": 0, "w": 16, "h": 16},
            {"name": "split", "x": 48, "y": 0, "w": 16, "h": 16},
            {"name": "corner", "x": 64, "y": 0, "w": 16, "h": 16}]})");
    }
};

} // namespace eng::test
