// The cost of one frame of a busy level on the slowest path players have: the software renderer at
// 1280x720. 2,000 sprites of which 400 are in view (the rest culled), a 200x40 tile map, and a spark
// effect; each sprite bobs, so the frame has simulation to run as well as drawing.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TilemapRenderer.h"
#include "engine/scene/Engine.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

constexpr int SPRITES = 2000;
constexpr int IN_VIEW = 400;
constexpr int MAP_WIDTH = 200;
constexpr int MAP_HEIGHT = 40;
// Sprites pick from these with i % 5, so that number has to change along with the length of this
// list.
const char* const SHAPES[] = {"Test/Shapes#square", "Test/Shapes#circle", "Test/Shapes#triangle",
                              "Test/Shapes#capsule", "Test/Shapes#coin-0"};

struct Bobber : eng::Component {
    float phase = 0;
    float baseY = 0;
    void Update() override {
        phase += eng::Time::deltaTime(services()) * 3;
        eng::Vec3 p = transform().LocalPosition();
        transform().SetLocalPosition(eng::Vec3{p.x, baseY + 0.1f * std::sin(phase), p.z});
    }
};

// Members are destroyed in reverse order, so the render system goes before the engine that was
// given a plain pointer to it. Returning a Level by value moves only the owning pointers, and that
// pointer stays good.
struct Level {
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<eng::RenderSystem> render;
};

Level MakeLevel(bool draw) {
    eng::Log::SetEchoToStderr(false);
    Level level;
    eng::EngineConfig cfg;
    cfg.assetsRoot = HOGFRONT_TEST_ASSETS;
    level.engine = std::make_unique<eng::Engine>(cfg);
    eng::RenderSettings settings;
    settings.headless = true;
    settings.width = 1280;
    settings.height = 720;
    settings.drawEveryFrame = draw;
    level.render = std::make_unique<eng::RenderSystem>(*level.engine, settings);
    level.engine->AddSystem(level.render.get());
    eng::World& world = level.engine->world();

    const eng::Vec2 cameraAt{100, 20};
    eng::GameObject* cam = world.CreateObject("Main Camera");
    cam->transform().SetPosition(eng::Vec3{cameraAt, -10});
    cam->AddComponent<eng::Camera>();

    eng::GameObject* tiles = world.CreateObject("Ground");
    auto* map = tiles->AddComponent<eng::TilemapRenderer>();
    map->SetSize(MAP_WIDTH, MAP_HEIGHT);
    map->SetSortingLayerName("Ground");
    eng::Affine2 overlap;
    overlap.a = overlap.d = 1.01f;
    map->SetOrientationMatrix(overlap);
    for (int x = 0; x < MAP_WIDTH; ++x)
        for (int y = 0; y < MAP_HEIGHT; ++y)
            map->SetTile(x, y, (x + y) % 3 ? "Test/Shapes#square" : "Test/Shapes#circle");

    eng::RandomGenerator random(42);
    for (int i = 0; i < SPRITES; ++i) {
        // The first 400 inside the 20 x 11.25 view, the rest spread over the rest of the level.
        eng::Vec2 at = i < IN_VIEW ? eng::Vec2{cameraAt.x + random.Range(-9.5f, 9.5f),
                                               cameraAt.y + random.Range(-5.2f, 5.2f)}
                                   : eng::Vec2{random.Range(0.0f, 80.0f), random.Range(0.0f, 40.0f)};
        eng::GameObject* o = world.CreateObject("Thing");
        o->transform().SetPosition(eng::Vec3{at, 0});
        auto* s = o->AddComponent<eng::SpriteRenderer>();
        s->SetSprite(SHAPES[i % 5]);
        s->SetSortingLayerName("Objects");
        s->SetSortingOrder(i % 7);
        s->SetFlipX(i % 2 == 0);
        auto* bob = o->AddComponent<Bobber>();
        bob->baseY = at.y;
        bob->phase = static_cast<float>(i);
    }

    eng::GameObject* sparks = world.CreateObject("Sparks");
    sparks->transform().SetPosition(eng::Vec3{cameraAt, 0});
    auto* p = sparks->AddComponent<eng::ParticleSystem>();
    p->rateOverTime = 120;
    p->startLifetimeMin = p->startLifetimeMax = 1;
    p->spread = 360;
    p->gravity = {0, -4};
    p->SetSortingLayerName("Effects");

    for (int i = 0; i < 60; ++i)
        level.engine->RunFrame(); // sheets loaded, effect filled
    return level;
}

void BM_FrameWithSoftwareRendering1280x720(benchmark::State& state) {
    Level level = MakeLevel(true);
    for (auto _ : state)
        level.engine->RunFrame();
    // These figures describe the last frame drawn, not an average over the run.
    const eng::RenderStats& stats = level.render->LastFrame();
    state.counters["drawn"] = stats.renderersDrawn;
    state.counters["culled"] = stats.renderersCulled;
    state.counters["drawCalls"] = stats.drawCalls;
}
BENCHMARK(BM_FrameWithSoftwareRendering1280x720)->Unit(benchmark::kMillisecond);

// The same frame in black and white: the colour pass reads the finished frame back, greys it and draws it
// over.
void BM_FrameWithSoftwareRenderingGrey1280x720(benchmark::State& state) {
    Level level = MakeLevel(true);
    level.render->SetColourMatrix(eng::ColourMatrix::Greyscale());
    for (auto _ : state)
        level.engine->RunFrame();
}
BENCHMARK(BM_FrameWithSoftwareRenderingGrey1280x720)->Unit(benchmark::kMillisecond);

void BM_FrameSimulationOnly(benchmark::State& state) {
    Level level = MakeLevel(false);
    for (auto _ : state)
        level.engine->RunFrame();
}
BENCHMARK(BM_FrameSimulationOnly)->Unit(benchmark::kMillisecond);

} // namespace
