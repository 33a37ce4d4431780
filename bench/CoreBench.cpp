// What the object model costs per frame and per template instantiation.
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace {

// A component whose update is one multiplication and one addition, so it adds little of its own to
// the frame time.
struct Spinner : eng::Component {
    float angle = 0;
    float speed = 90;
    void Update() override { angle += speed * eng::Time::deltaTime(services()); }
    static void Describe(eng::TypeBuilder<Spinner>& t) { t.Field("speed", &Spinner::speed); }
};

// Spinner has to be registered before a template that names it is loaded.
std::unique_ptr<eng::Engine> MakeEngine(const std::filesystem::path& root) {
    eng::Log::SetEchoToStderr(false);
    eng::TypeRegistry::RegisterComponent<Spinner>("Spinner");
    eng::EngineConfig cfg;
    cfg.assetsRoot = root;
    return std::make_unique<eng::Engine>(cfg);
}

void BM_FrameOf5000UpdatingObjects(benchmark::State& state) {
    auto engine = MakeEngine(std::filesystem::temp_directory_path());
    for (int i = 0; i < 5000; ++i)
        engine->world().CreateObject("o")->AddComponent<Spinner>();
    // One frame runs untimed, so work done only on the first frame stays out of the result.
    engine->RunFrame();
    for (auto _ : state)
        engine->RunFrame();
}
BENCHMARK(BM_FrameOf5000UpdatingObjects)->Unit(benchmark::kMillisecond);

void BM_InstantiateAndDestroy1000FromATemplate(benchmark::State& state) {
    auto root = std::filesystem::temp_directory_path() / "hogfront-bench-core";
    std::filesystem::create_directories(root / "Bench");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // template is loaded.
    std::ofstream(root / "Bench/Pig.json") << R"({"name": "Pig", "tag": "Enemy", "layer": "Enemy",
        "components": [{"type": "Spinner", "speed": 45}],
        "children": [{"name": "Eye", "position": [0.3, 0.8]}, {"name": "Gun", "components": [{"type": "Spinner"}]}]})";
    auto engine = MakeEngine(root);
    auto pig = eng::Template::Load(engine->resources(), "Bench/Pig");
    for (auto _ : state) {
        // Each pig is three objects (Pig, Eye, Gun) with two Spinners, so an iteration makes 3000
        // objects and 2000 components.
        for (int i = 0; i < 1000; ++i) {
            eng::GameObject* o = pig->Instantiate(engine->world(), eng::Vec3{static_cast<float>(i), 0, 0});
            engine->world().Destroy(o);
        }
        // The flush is inside the timed loop, so the removal is part of the cost and destroyed
        // pigs do not pile up between iterations.
        engine->world().FlushDestroyed();
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_InstantiateAndDestroy1000FromATemplate)->Unit(benchmark::kMillisecond);

} // namespace
