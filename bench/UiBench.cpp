// The cost of one frame of the interface sandbox without drawing: the event system hit-testing a mouse over
// the buttons, the selection look, the filling bar and the key navigation. The budget is 1 ms a frame.
#include "engine/audio/AudioTypes.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTypes.h"

#include <benchmark/benchmark.h>

namespace {

void BM_UiSandboxFrame(benchmark::State& state) {
    eng::Log::SetEchoToStderr(false);
    eng::RegisterAudioTypes();
    eng::RegisterUiTypes();
    eng::EngineConfig config;
    config.assetsRoot = HOGFRONT_TEST_ASSETS;
    eng::Engine engine(config);
    engine.scenes().LoadScene("UISandbox");
    engine.RunFrame();
    eng::EventSystem* events = engine.services().Find<eng::EventSystem>();
    if (!events) {
        state.SkipWithError("the UISandbox scene has no event system");
        return;
    }
    // The canvas keeps its 1920x1080 fit with no screen; the mouse sweeps across the button column.
    int frame = 0;
    for (auto _ : state) {
        float y = 300.0f + static_cast<float>(frame % 240) * 2;
        events->ProcessPointers(
            {eng::Pointer{eng::MOUSE_POINTER_ID, true, {600, y}, frame % 30 == 0, false, frame % 30 == 1}});
        engine.RunFrame();
        ++frame;
    }
    benchmark::DoNotOptimize(events->CurrentSelectedGameObject());
}
BENCHMARK(BM_UiSandboxFrame)->Unit(benchmark::kMicrosecond);

} // namespace
