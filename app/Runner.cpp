#include "Runner.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/LogicalKeyTable.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameTypes.h"
#include "game/core/RunHooks.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const char* START_SCENE = "Start";

fs::path BinaryFolder(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) self = fs::absolute(argv0, ec);
    return self.parent_path();
}

// A headless run gets a data folder of its own, so runs never leak into each other or into a player's saves.
struct TempDataDir {
    fs::path path;
    TempDataDir() {
        std::string pattern = (fs::temp_directory_path() / "hogfront-run-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) path = made;
    }
    ~TempDataDir() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
};

fs::path UserDataDir() {
    char* pref = SDL_GetPrefPath("Hogfront", "Hogfront");
    fs::path p = pref ? fs::path(pref) : fs::current_path() / "userdata";
    SDL_free(pref);
    return p;
}

std::int64_t FramesToRun(const AppOptions& o) {
    if (o.frames) return *o.frames;
    if (o.seconds) return static_cast<std::int64_t>(std::llround(*o.seconds * 60.0));
    return -1;
}

// Asks the renderer for the screenshots due on each frame: a time in seconds is the frame round(seconds x 60)
// of the run, counted from 0 as input scripts count them.
class ScreenshotSchedule : public eng::ISystem {
public:
    ScreenshotSchedule(eng::RenderSystem& r, const std::vector<std::pair<double, std::string>>& at)
        : render(r) {
        for (auto& [seconds, file] : at)
            due.emplace_back(std::llround(seconds * 60.0), file);
    }
    void BeginFrame() override {
        std::int64_t frame = eng::Time::frameCount() - 1;
        for (auto& [when, file] : due)
            if (when == frame) render.RequestScreenshot(file);
    }

private:
    eng::RenderSystem& render;
    std::vector<std::pair<std::int64_t, std::string>> due;
};

// One frame per display refresh: events go to the renderer (fullscreen keys) and the input devices.
bool PumpEvents(eng::RenderSystem& render, eng::InputSystem& input) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) return false;
        render.HandleEvent(e);
        input.HandleEvent(e);
    }
    return true;
}

// Hands the frame number to the input devices at the start of every frame (scripts count frames from 0).
class InputStep : public eng::ISystem {
public:
    explicit InputStep(eng::InputSystem& in) : input(in) {}
    void BeginFrame() override { input.BeginFrame(eng::Time::frameCount() - 1); }

private:
    eng::InputSystem& input;
};

void PrintSummary(eng::Engine& engine, const eng::AudioSystem& audio) {
    nlohmann::ordered_json summary;
    summary["scene"] = engine.scenes().ActiveSceneName();
    summary["frames"] = engine.clock().frameCount;
    summary["errors"] = eng::Log::ErrorCount();
    summary["sounds"] = audio.OneShotsStarted();
    game::WriteStatus(summary);
    std::cout << summary.dump() << std::endl;
}

// The script is read before the run starts; a malformed one stops the run before its first frame.
bool LoadScript(const AppOptions& options, const eng::EngineConfig& config, eng::InputSystem& input) {
    if (options.inputScript.empty()) return true;
    auto keys =
        eng::LogicalKeyTable::Load((config.assetsRoot / eng::LogicalKeyTable::RESOURCE_PATH).string());
    auto script = eng::InputScript::Load(options.inputScript, keys); // logs each malformed line
    return script.Ok() && input.PlayScript(script);
}

// "--until": the run ends after the frame on which the game reached what was asked.
bool ReachedUntil(const std::string& until, eng::Engine& engine) {
    if (until.empty()) return false;
    if (until.rfind("scene:", 0) == 0) return engine.scenes().ActiveSceneName() == until.substr(6);
    return game::StatusValue(until) == true;
}

void PassLaunchRequest(const AppOptions& options) {
    game::LaunchRequest& launch = game::Launch();
    launch.level = options.level;
    launch.slot = options.slot;
    launch.newGameSlot = options.newGameSlot;
    launch.continueSlot = options.continueSlot;
    launch.language = options.language;
}

} // namespace

int RunGame(const AppOptions& options, const char* argv0) {
    if (!options.logFile.empty() && !eng::Log::SetFile(options.logFile))
        std::cerr << "hogfront: cannot write the log file " << options.logFile << "\n";

    TempDataDir tempData;
    eng::EngineConfig config;
    config.headless = options.headless;
    config.seed = options.seed;
    config.assetsRoot =
        options.assetsDir.empty() ? BinaryFolder(argv0) / "assets" : fs::path(options.assetsDir);
    if (!options.dataDir.empty())
        config.dataDir = options.dataDir;
    else
        // --level writes a new record into its slot, so without a data folder of its own it never touches the
        // player's saves.
        config.dataDir = options.headless || !options.level.empty() ? tempData.path : UserDataDir();
    std::error_code ec;
    fs::create_directories(config.dataDir, ec);

    game::RegisterAllTypes();
    PassLaunchRequest(options);
    int status = 0;
    {
        eng::Engine engine(config);
        eng::InputSystem input;
        input.SetScreenSize(options.width, options.height);
        input.LoadPadMappings(config.dataDir.string());
        if (!LoadScript(options, config, input)) {
            std::cerr << "hogfront: the input script " << options.inputScript
                      << " is malformed; not starting\n";
            return 2;
        }
        InputStep inputStep(input);
        engine.AddSystem(&inputStep);

        eng::AudioSettings audioSettings;
        // A headless run mixes only when the mix is recorded: without a recording nobody hears it, and the
        // silent mode starts, times and ends every sound just the same, so the audio log does not change.
        if (!options.headless)
            audioSettings.mode = eng::AudioMode::Device;
        else
            audioSettings.mode =
                options.recordAudio.empty() ? eng::AudioMode::Silent : eng::AudioMode::Loopback;
        audioSettings.resourceRoot = config.assetsRoot.string();
        eng::AudioSystem audio(audioSettings);
        if (!options.audioLog.empty() && !audio.SetAudioLog(options.audioLog))
            eng::Log::Error("cannot write the audio log " + options.audioLog);
        if (!options.recordAudio.empty() && !audio.StartRecording(options.recordAudio))
            eng::Log::Error("cannot record the sound to " + options.recordAudio);
        engine.AddSystem(&audio);

        eng::PhysicsSystem physics(engine);
        engine.AddSystem(&physics);
        eng::AnimationSystem animation;
        engine.AddSystem(&animation);

        eng::RenderSettings renderSettings;
        renderSettings.width = options.width;
        renderSettings.height = options.height;
        renderSettings.headless = options.headless;
        eng::RenderSystem render(renderSettings);
        render.onResized.Add([&input](int w, int h) { input.SetScreenSize(w, h); });
        ScreenshotSchedule screenshots(render, options.screenshotsAt);
        engine.AddSystem(&screenshots);
        engine.AddSystem(&render); // last: it ends the frame

        if (!options.scene.empty()) engine.scenes().ReplaceFirstLoad(options.scene);
        if (!engine.scenes().LoadNow(START_SCENE)) eng::Log::Error("the start scene is missing");

        std::int64_t frames = FramesToRun(options);
        if (!render.window().Ok()) {
            eng::Log::Error("no picture can be drawn: " + std::string(SDL_GetError()));
            status = 1;
        }
        for (std::int64_t i = 0; status == 0 && (frames < 0 || i < frames) && !engine.QuitRequested(); ++i) {
            if (!PumpEvents(render, input)) break;
            engine.RunFrame();
            if (ReachedUntil(options.until, engine)) break;
        }
        if (!options.screenshot.empty()) {
            render.RequestScreenshot(options.screenshot);
            render.DrawFrame();
        }
        if (!options.recordAudio.empty()) audio.StopRecording();
        PrintSummary(engine, audio);
    }
    SDL_Quit();
    return status;
}
