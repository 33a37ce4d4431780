/*
 * Gives each UI test an engine with the UI types registered and no sprite borders left over, then
 * lets it build a small scene, draw it and check single pixels. A test calls StartRender first,
 * since there is no render system before that, then adds a canvas and hangs images or buttons
 * under its object. DrawAndRead renders one frame and hands back its pixels, which PixelAt turns
 * into an Rgb that can be compared and printed.
 */
#pragma once
// A headless engine over the built resource root (the interface kit and the fonts), a render system of a
// chosen screen size, and helpers that build canvases, images and buttons in code.

#include "support/EngineFixture.h"

#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteBorders.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"

#include <cstring>
#include <memory>
#include <string>

namespace eng::test {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterUiTypes();
        SpriteBorders::Clear();
    }
    void TearDown() override {
        render.reset(); // before its engine
        EngineTest::TearDown();
    }

    void StartRender(int width, int height) {
        RenderSettings settings;
        settings.headless = true;
        settings.width = width;
        settings.height = height;
        // Destroys the old render system first; assigning alone would build the new one while the
        // old still existed.
        render.reset();
        render = std::make_unique<RenderSystem>(*engine, settings);
        engine->AddSystem(render.get());
    }

    Canvas* MakeCanvas(int sortOrder = 0, float match = 0.5f) {
        GameObject* o = world().CreateObject("Canvas " + std::to_string(sortOrder));
        Canvas* c = o->AddComponent<Canvas>();
        c->sortOrder = sortOrder;
        c->matchWidthOrHeight = match;
        // Fitted after the match value is set, and to 1920 by 1080 whatever size StartRender was
        // given.
        c->Refit(1920, 1080);
        return c;
    }

    // A rectangle in reference units, centred at `center` from the canvas's middle (y up).
    RectTransform* Place(GameObject* o, Vec2 center, Vec2 size) {
        auto* r = o->AddComponent<RectTransform>();
        r->anchoredPosition = center;
        r->sizeDelta = size;
        return r;
    }

    GameObject* MakeObject(const std::string& name, GameObject* parent) {
        GameObject* o = world().CreateObject(name);
        o->transform().SetParent(&parent->transform(), false);
        return o;
    }

    Image* MakeImage(const std::string& name, GameObject* parent, Vec2 center, Vec2 size, Color color) {
        GameObject* o = MakeObject(name, parent);
        Place(o, center, size);
        auto* image = o->AddComponent<Image>();
        image->color = color;
        return image;
    }

    Button* MakeButton(const std::string& name, GameObject* parent, Vec2 center, Vec2 size = {200, 100}) {
        Image* image = MakeImage(name, parent, center, size, Color::White());
        return image->gameObject()->AddComponent<Button>();
    }

    EventSystem* MakeEventSystem() {
        return world().CreateObject("EventSystem")->AddComponent<EventSystem>();
    }

    SurfacePtr DrawAndRead() {
        render->DrawFrame();
        return render->window().ReadPixels();
    }

public:
    // A point outside the surface fails the test and returns -1 in each channel, which no real
    // pixel can equal.
    static Rgb PixelAt(SDL_Surface* s, int x, int y) {
        EXPECT_TRUE(s && x >= 0 && y >= 0 && x < s->w && y < s->h)
            << "pixel " << x << "," << y << " is outside";
        // EXPECT_TRUE records a failure but does not return, so the same test must also guard the
        // read.
        if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {-1, -1, -1};
        SDL_LockSurface(s);
        Uint32 value = 0;
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        // Pitch counts bytes and may include padding: with 4-byte pixels, (10, 2) starts at 2 *
        // pitch + 40. Copying avoids a misaligned read.
        std::memcpy(&value, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
        SDL_UnlockSurface(s);
        Uint8 r, g, b;
        SDL_GetRGB(value, s->format, &r, &g, &b);
        return {r, g, b};
    }

protected:
    // Owned here; the engine gets only a bare pointer.
    std::unique_ptr<RenderSystem> render;
};

} // namespace eng::test
