// The whole game as players run it, through the app's own assembly (host::GameHost: input, sound in
// loopback, physics, animation and the renderer headless at 1280x720 with the software renderer):
//   - start of the program to the first frame the main menu draws (budget 300 ms);
//   - loading each level of the chain, from the scene change to its first frame (budget 50 ms), and the
//     first level of a run from the main menu, which also decodes the level's music;
//   - one frame of each level in play, simulation alone (budget 1 ms) and drawn (budget 8 ms);
//   - the peak memory of the benchmark run, which has been through all of them (budget 150 MB).
// The chain is followed from the first level's nextLevel; levels without a map are skipped.
#include "engine/anim/AnimationSystem.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/input/LogicalKeyTable.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Game.h"
#include "game/run/RunHooks.h"
#include "game/types/GameTypes.h"
#include "host/GameHost.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path ASSETS = HOGFRONT_TEST_ASSETS;
const char* const FIRST_LEVEL = "level-forest-1";
constexpr int MAX_FRAMES_TO_MENU = 600;
constexpr int MAX_FRAMES_TO_LOAD = 10;
// The opening dialog and the character choice are behind the hero by then, and the recorded ways through
// every level take longer than these frames together.
constexpr int FRAMES_BEFORE_PLAY = 240;
constexpr int FRAMES_MEASURED = 600;

// The level's recorded way through (tests/play/<level>.input in the source tree: $HOGFRONT_SOURCE_DIR, else
// the folder two above the resource root, as for a build folder inside the tree).
fs::path RecordedPlaythrough(const std::string& level) {
    const char* env = std::getenv("HOGFRONT_SOURCE_DIR");
    const fs::path source = env && *env ? fs::path(env) : ASSETS.parent_path().parent_path();
    return source / "tests" / "play" / (level + ".input");
}

// Without a recording: jumps through the opening dialog, steps to end the character choice, then runs right
// with a jump now and then, so the measured frames still have the camera moving and the hero animating.
std::string RunRightScript() {
    std::ostringstream s;
    for (int i = 1; i <= 10; ++i)
        s << i * 0.3 << " tap jump\n";
    s << "3.6 press right\n3.9 release right\n4.0 press right\n";
    for (double t = 4.5; t < 40; t += 0.8)
        s << t << " tap jump\n";
    return s.str();
}

host::HostOptions RunOptions(bool draw, const std::string& level) {
    host::HostOptions options;
    options.headless = true;
    options.assetsRoot = ASSETS;
    options.width = 1280;
    options.height = 720;
    options.drawEveryFrame = draw;
    options.launch.level = level;
    return options;
}

// One run of the game as the app builds it (a fresh data folder of its own, as a first start has), with
// the app's frame.
class GameRun {
public:
    GameRun(bool draw, const std::string& level) : run(RunOptions(draw, level)) {
        run.Engine().scenes().sceneLoaded.Add([this](const std::string&) { ++scenesLoaded; });
    }

    bool Start() { return run.Start(); }
    bool Play(const eng::InputScript& script) { return run.PlayScript(script); }
    void Frames(int n) { run.RunFrames(n); }
    std::string Scene() { return run.ActiveScene(); }
    // Runs frames until the main menu has drawn its first frame; false when it never came.
    bool RunToMenuDrawn() {
        for (int i = 0; i < MAX_FRAMES_TO_MENU; ++i) {
            const bool menuAlready = Scene() == game::Game::SCENE_MAIN_MENU;
            run.RunFrame();
            if (menuAlready) return true;
        }
        return false;
    }
    // Runs frames until the next scene load has happened and the new scene has run its first frame.
    bool RunToNextSceneLoaded() {
        const int before = scenesLoaded;
        for (int i = 0; i < MAX_FRAMES_TO_LOAD; ++i) {
            run.RunFrame();
            if (scenesLoaded != before) {
                run.RunFrame();
                return true;
            }
        }
        return false;
    }
    const eng::RenderStats& LastDrawn() { return run.Render().LastFrame(); }
    std::shared_ptr<game::LevelSO> Level(const std::string& name) {
        return run.Engine().resources().Load<game::LevelSO>("SO/Levels/" + name);
    }

private:
    host::GameHost run;
    int scenesLoaded = 0;
};

void Prepare() {
    eng::Log::SetEchoToStderr(false);
}

void ReportErrors(benchmark::State& state, std::int64_t errorsBefore) {
    state.counters["errors"] = static_cast<double>(eng::Log::ErrorCount() - errorsBefore);
}

// Every iteration is a whole start: the engine, the systems and SDL come up from nothing and go down again.
// Decoded sound stays in the process-wide clip cache, so only the first start of the process decodes the
// menu's music as a real start does: "cold" runs once, first of all the benchmarks, and "warm" shows the
// rest.
void BM_StartToMainMenuDrawn(benchmark::State& state) {
    Prepare();
    const std::int64_t errors = eng::Log::ErrorCount();
    for (auto _ : state) {
        {
            GameRun run(true, "");
            if (!run.Start() || !run.RunToMenuDrawn()) {
                state.SkipWithError("the main menu was never reached");
                break;
            }
            state.PauseTiming();
        }
        SDL_Quit();
        state.ResumeTiming();
    }
    ReportErrors(state, errors);
}

// From the request to start the level (the game's scene change) to the end of the level's first frame.
void BM_LoadLevel(benchmark::State& state, const std::string& level) {
    Prepare();
    const std::int64_t errors = eng::Log::ErrorCount();
    GameRun run(false, level);
    run.Start();
    run.Frames(5);
    game::Game* game = game::Game::Instance();
    std::shared_ptr<game::LevelSO> descriptor = game ? run.Level(level) : nullptr;
    if (!descriptor || run.Scene() != game::Game::SCENE_GAME) {
        state.SkipWithError("the level did not start");
        return;
    }
    for (auto _ : state) {
        game->StartLevel(descriptor);
        if (!run.RunToNextSceneLoaded()) {
            state.SkipWithError("the level scene never loaded");
            break;
        }
    }
    ReportErrors(state, errors);
}

// The hero's place from the status line ("pos": [x, y]); the origin without a hero.
eng::Vec2 HeroAt() {
    const nlohmann::ordered_json pos = game::StatusValue("pos");
    if (!pos.is_array() || pos.size() != 2 || !pos[0].is_number() || !pos[1].is_number()) return {0, 0};
    return {pos[0].get<float>(), pos[1].get<float>()};
}

// The first level of a run, loaded from the main menu: its music is not decoded yet, as on a player's first
// level after starting the game. Registered before any other level benchmark, and run once.
void BM_LoadLevelFirstInRun(benchmark::State& state, const std::string& level) {
    Prepare();
    const std::int64_t errors = eng::Log::ErrorCount();
    GameRun run(false, "");
    game::Game* game = run.Start() && run.RunToMenuDrawn() ? game::Game::Instance() : nullptr;
    std::shared_ptr<game::LevelSO> descriptor = game ? run.Level(level) : nullptr;
    if (!descriptor) {
        state.SkipWithError("the main menu or the level is missing");
        return;
    }
    for (auto _ : state) {
        game->PlayerData().NewGame(0);
        game->StartLevel(descriptor);
        if (!run.RunToNextSceneLoaded() || run.Scene() != game::Game::SCENE_GAME) {
            state.SkipWithError("the level scene never loaded");
            break;
        }
    }
    ReportErrors(state, errors);
}

void BM_LevelFrame(benchmark::State& state, const std::string& level, bool draw) {
    Prepare();
    const std::int64_t errors = eng::Log::ErrorCount();
    GameRun run(draw, level);
    const auto keys = eng::LogicalKeyTable::Load((ASSETS / eng::LogicalKeyTable::RESOURCE_PATH).string());
    const fs::path recorded = RecordedPlaythrough(level);
    const bool hasRecording = fs::exists(recorded);
    const eng::InputScript script = hasRecording
                                        ? eng::InputScript::Load(recorded.string(), keys)
                                        : eng::InputScript::Parse(RunRightScript(), "run-right", keys);
    state.counters["recorded"] = hasRecording ? 1 : 0;
    if (!run.Start() || !run.Play(script)) {
        state.SkipWithError("the run did not start");
        return;
    }
    run.Frames(FRAMES_BEFORE_PLAY);
    if (run.Scene() != game::Game::SCENE_GAME || game::StatusValue("screen") != "gameplay") {
        state.SkipWithError("the level is not being played (a dialog or the character choice still up)");
        return;
    }
    const eng::Vec2 start = HeroAt();
    for (auto _ : state)
        run.Frames(1);
    // A hero that never moved would mean frames of a level standing still, far cheaper than play.
    const eng::Vec2 end = HeroAt();
    state.counters["heroMoved"] = std::hypot(end.x - start.x, end.y - start.y);
    if (draw) state.counters["drawn"] = run.LastDrawn().renderersDrawn;
    ReportErrors(state, errors);
}

double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

// Registered last, so by the time it reads the process's high-water mark the run has been through the menu
// and every level, loaded and drawn.
void BM_PeakMemoryOfTheRun(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(PeakResidentMegabytes());
    state.counters["peakMB"] = PeakResidentMegabytes();
}

bool HasMap(const std::string& level) {
    return fs::exists(ASSETS / "Levels" / (level + ".tmj")) ||
           fs::exists(ASSETS / "Levels" / (level + ".json"));
}

// The chain's names read from the descriptors themselves, before any engine exists: benchmarks are named
// when the program starts.
std::vector<std::string> ChainWithMaps() {
    std::vector<std::string> levels;
    std::set<std::string> seen;
    std::string name = FIRST_LEVEL;
    while (!name.empty() && seen.insert(name).second) {
        if (HasMap(name)) levels.push_back(name);
        std::ifstream file(ASSETS / "SO" / "Levels" / (name + ".json"));
        const nlohmann::json descriptor = nlohmann::json::parse(file, nullptr, false);
        const std::string next = descriptor.is_object() ? descriptor.value("nextLevel", "") : "";
        name = next.substr(next.find_last_of('/') + 1);
    }
    return levels;
}

[[maybe_unused]] const bool REGISTERED = [] {
    benchmark::RegisterBenchmark("BM_StartToMainMenuDrawn/cold", BM_StartToMainMenuDrawn)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_StartToMainMenuDrawn/warm", BM_StartToMainMenuDrawn)
        ->Unit(benchmark::kMillisecond);
    const std::vector<std::string> chain = ChainWithMaps();
    if (!chain.empty())
        benchmark::RegisterBenchmark(("BM_LoadLevel/first-in-run/" + chain.front()).c_str(),
                                     BM_LoadLevelFirstInRun, chain.front())
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    for (const std::string& level : chain)
        benchmark::RegisterBenchmark(("BM_LoadLevel/" + level).c_str(), BM_LoadLevel, level)
            ->Unit(benchmark::kMillisecond);
    for (const std::string& level : chain)
        benchmark::RegisterBenchmark(("BM_LevelFrameSimulated/" + level).c_str(), BM_LevelFrame, level, false)
            ->Iterations(FRAMES_MEASURED)
            ->Unit(benchmark::kMillisecond);
    for (const std::string& level : chain)
        benchmark::RegisterBenchmark(("BM_LevelFrameRendered/" + level).c_str(), BM_LevelFrame, level, true)
            ->Iterations(FRAMES_MEASURED)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_PeakMemoryOfTheRun", BM_PeakMemoryOfTheRun)->Iterations(1);
    return true;
}();

} // namespace
