#include "host/GameHost.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/LogicalKeyTable.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"
#include "game/core/SceneFallback.h"
#include "game/types/GameContext.h"
#include "game/types/GameTypes.h"
#include "game/ui/SaveNotice.h"
#include "host/StatusMarks.h"

#include <SDL.h>

#include <cmath>
#include <fstream>

namespace fs = std::filesystem;

namespace host {

// Hands the frame number to the input devices at the start of every frame (the engine's clock has already
// counted the frame, and scripts count frames from 0), and at its end raises the marks of what changed for
// the script playing, writing each to the marks log when there is one.
class GameHost::InputStep : public eng::ISystem {
public:
    InputStep(eng::Engine& e, eng::InputSystem& in, const std::string& marksLog,
              std::function<std::string()> status)
        : engine(e), input(in), statusLine(std::move(status)) {
        if (!marksLog.empty()) {
            log.open(marksLog, std::ios::trunc);
            if (!log) eng::Log::Error("cannot write the marks log " + marksLog);
        }
        engine.AddSystem(this);
    }
    ~InputStep() override { engine.RemoveSystem(this); }
    InputStep(const InputStep&) = delete;
    InputStep& operator=(const InputStep&) = delete;

    void BeginFrame() override { input.BeginFrame(Frame()); }
    void EndFrame() override {
        for (const std::string& mark : marks.Changes(engine.scenes().ActiveSceneName())) {
            input.Mark(mark);
            if (log.is_open()) log << Frame() << ' ' << mark << ' ' << statusLine() << std::endl;
        }
    }

private:
    std::int64_t Frame() const { return engine.clock().frameCount - 1; }

    eng::Engine& engine;
    eng::InputSystem& input;
    std::function<std::string()> statusLine;
    StatusMarks marks;
    std::ofstream log;
};

// Asks the renderer for the screenshots due on each frame: a time in seconds is the frame round(seconds x 60)
// of the run, counted from 0 as input scripts count them.
class GameHost::ScreenshotSchedule : public eng::ISystem {
public:
    ScreenshotSchedule(eng::Engine& e, eng::RenderSystem& r,
                       const std::vector<std::pair<double, std::string>>& at)
        : engine(e), render(r) {
        for (auto& [seconds, file] : at)
            due.emplace_back(std::llround(seconds * 60.0), file);
        engine.AddSystem(this);
    }
    ~ScreenshotSchedule() override { engine.RemoveSystem(this); }
    ScreenshotSchedule(const ScreenshotSchedule&) = delete;
    ScreenshotSchedule& operator=(const ScreenshotSchedule&) = delete;

    void BeginFrame() override {
        const std::int64_t frame = engine.clock().frameCount - 1;
        for (auto& [when, file] : due)
            if (when == frame) render.RequestScreenshot(file);
    }

private:
    eng::Engine& engine;
    eng::RenderSystem& render;
    std::vector<std::pair<std::int64_t, std::string>> due;
};

namespace {

eng::EngineConfig EngineConfigOf(const HostOptions& options, const fs::path& dataDir) {
    eng::EngineConfig config;
    config.assetsRoot = options.assetsRoot;
    config.dataDir = dataDir;
    config.headless = options.headless;
    config.seed = options.seed;
    return config;
}

eng::AudioSettings AudioSettingsOf(const HostOptions& options) {
    eng::AudioSettings settings;
    // A headless run mixes only when the mix is recorded: without a recording nobody hears it, and the silent
    // mode starts, times and ends every sound just the same, so the audio log does not change.
    eng::AudioMode headless = options.recordAudio.empty() ? eng::AudioMode::Silent : eng::AudioMode::Loopback;
    settings.mode = options.audioMode.value_or(options.headless ? headless : eng::AudioMode::Device);
    settings.resourceRoot = options.assetsRoot.string();
    return settings;
}

// The window's fullscreen state, as the player last left it (F11, Alt+Enter), among the settings.
constexpr const char* KEY_FULLSCREEN = "fullscreen";
// How the world's picture is enlarged: "auto" (whole numbers where they fill most of the window, else
// fitted), "pixel" (always whole numbers) or "fill" (always fitted).
constexpr const char* KEY_PICTURE_SCALING = "picture_scaling";

eng::PictureScaling PictureScalingOf(const std::string& stored) {
    if (stored == "pixel") return eng::PictureScaling::PixelPerfect;
    if (stored == "fill") return eng::PictureScaling::Fill;
    if (!stored.empty() && stored != "auto")
        eng::Log::Warning("settings: picture_scaling \"" + stored + "\" is none of auto, pixel, fill; auto");
    return eng::PictureScaling::Auto;
}

// Which renderer draws the window: "auto" (the graphics driver's, unless it draws in software), "gpu" or
// "software".
constexpr const char* KEY_RENDERER = "renderer";

eng::RendererChoice RendererChoiceOf(const std::string& stored) {
    if (stored == "gpu") return eng::RendererChoice::Gpu;
    if (stored == "software") return eng::RendererChoice::Software;
    if (!stored.empty() && stored != "auto")
        eng::Log::Warning("settings: renderer \"" + stored + "\" is none of auto, gpu, software; auto");
    return eng::RendererChoice::Auto;
}

eng::RenderSettings RenderSettingsOf(const HostOptions& options, const eng::Store& settingsStore) {
    eng::RenderSettings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.headless = options.headless;
    settings.drawEveryFrame = options.drawEveryFrame;
    // --fullscreen and --window choose for this run only; otherwise the window opens as it was left.
    settings.fullscreen = options.fullscreen.value_or(settingsStore.GetInt(KEY_FULLSCREEN, 0) != 0);
    settings.scaling = PictureScalingOf(settingsStore.GetString(KEY_PICTURE_SCALING, "auto"));
    // --renderer chooses for this run only.
    settings.renderer = RendererChoiceOf(
        options.renderer.empty() ? settingsStore.GetString(KEY_RENDERER, "auto") : options.renderer);
    settings.iconFile = (options.assetsRoot / "Icon" / "Hogfront-128.png").string();
    return settings;
}

} // namespace

GameHost::GameHost(const HostOptions& options) {
    switch (options.dataFolder) {
    case DataFolder::Temporary:
        tempFolder = std::make_unique<TempRunFolder>();
        dataDir = tempFolder->Path();
        break;
    case DataFolder::Given:
        dataDir = options.dataDir;
        break;
    case DataFolder::InMemory:
        break;
    }
    if (!dataDir.empty()) {
        std::error_code ec;
        fs::create_directories(dataDir, ec);
    }
    game::RegisterAllTypes();

    context = std::make_unique<game::GameContext>();
    context->run.launch = options.launch;
    engine = std::make_unique<eng::Engine>(EngineConfigOf(options, dataDir));
    // Right after the engine: its world's components, and the static facades through RunServices, find the
    // run's state from the first object made.
    game::Attach(*context, engine->world());
    for (const auto& [path, file] : options.mounts)
        engine->resources().Mount(path, file);

    input = std::make_unique<eng::InputSystem>(*engine);
    input->SetScreenSize(options.width, options.height);
    if (!dataDir.empty()) input->LoadPadMappings(dataDir.string());
    inputStep =
        std::make_unique<InputStep>(*engine, *input, options.marksLog, [this] { return Summary().dump(); });

    audio = std::make_unique<eng::AudioSystem>(*engine, AudioSettingsOf(options));
    if (!options.audioLog.empty() && !audio->SetAudioLog(options.audioLog))
        eng::Log::Error("cannot write the audio log " + options.audioLog);
    if (!options.recordAudio.empty()) {
        recording = audio->StartRecording(options.recordAudio);
        if (!recording) eng::Log::Error("cannot record the sound to " + options.recordAudio);
    }
    engine->AddSystem(audio.get());

    physics = std::make_unique<eng::PhysicsSystem>(*engine);
    engine->AddSystem(physics.get());
    animation = std::make_unique<eng::AnimationSystem>(*engine);
    engine->AddSystem(animation.get());

    render = std::make_unique<eng::RenderSystem>(*engine, RenderSettingsOf(options, engine->store()));
    render->onResized.Add([this](int w, int h) { input->SetScreenSize(w, h); });
    screenshots = std::make_unique<ScreenshotSchedule>(*engine, *render, options.screenshotsAt);
    engine->AddSystem(render.get()); // last: it ends the frame
    // What the player must see whatever the scene: saves that fail, and content too broken to go on.
    saveNotice = std::make_unique<game::SaveNotice>(*engine, *render);
    engine->AddSystem(saveNotice.get());
    fallback = std::make_unique<game::SceneFallback>(*engine, *render, *input);
    engine->AddSystem(fallback.get());

    if (!options.firstScene.empty()) engine->scenes().ReplaceFirstLoad(options.firstScene);
}

GameHost::~GameHost() {
    if (recording) audio->StopRecording();
    engine->RemoveSystem(fallback.get());
    engine->RemoveSystem(saveNotice.get());
    fallback.reset();
    saveNotice.reset();
    screenshots.reset();
    render.reset();
    animation.reset();
    physics.reset();
    audio.reset();
    inputStep.reset();
    input.reset();
    // The run leaves the world before the world goes; objects destroyed with it find no run state to tidy.
    game::Detach(*context, engine->world());
    engine.reset();
    context.reset();
}

eng::World& GameHost::World() {
    return engine->world();
}

bool GameHost::HasScene(const std::string& scene) const {
    return engine->scenes().SceneExists(scene);
}

bool GameHost::Start(const std::string& scene) {
    if (engine->scenes().LoadNow(scene)) return true;
    fallback->ShowErrorScreen(scene, engine->scenes().LastLoadError());
    return false;
}

bool GameHost::PlayScript(const eng::InputScript& script) {
    return script.Ok() && input->PlayScript(script);
}

bool GameHost::PlayScriptFile(const std::string& file) {
    const fs::path keysFile = engine->Config().assetsRoot / eng::LogicalKeyTable::RESOURCE_PATH;
    const auto keys = eng::LogicalKeyTable::Load(keysFile.string());
    return PlayScript(eng::InputScript::Load(file, keys));
}

bool GameHost::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return false;
    // A key the window acts on is not the game's too: Alt+Enter would also press the focused button.
    if (render->HandleEvent(event)) {
        if (event.type == SDL_KEYDOWN && render->window().HasWindow())
            engine->store().SetInt(KEY_FULLSCREEN, render->window().IsFullscreen() ? 1 : 0);
        return true;
    }
    input->HandleEvent(event);
    return true;
}

bool GameHost::RunFrame() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (!HandleEvent(e)) return false;
    engine->RunFrame();
    return true;
}

bool GameHost::RunDisplayFrame(double realSeconds, const std::function<bool()>& stop) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (!HandleEvent(e)) return false;
    const int steps = pacer.Advance(realSeconds);
    // No step due: the picture is the one on screen already, and drawing it again would only cost (a display
    // without vsync, as with the software renderer, would redraw it hundreds of times a second).
    if (steps == 0) return true;
    for (int i = 0; i < steps; ++i) {
        render->SkipDrawing(i + 1 < steps);
        engine->RunFrame();
        if (engine->QuitRequested() || (stop && stop())) break;
    }
    render->SkipDrawing(false);
    return true;
}

void GameHost::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        RunFrame();
}

std::int64_t GameHost::FramesRun() const {
    return engine->clock().frameCount;
}

bool GameHost::QuitRequested() const {
    return engine->QuitRequested();
}

std::string GameHost::ActiveScene() const {
    return engine->scenes().ActiveSceneName();
}

void GameHost::Screenshot(const std::string& file) {
    render->RequestScreenshot(file);
    render->DrawFrame();
}

nlohmann::ordered_json GameHost::Summary() const {
    nlohmann::ordered_json summary;
    summary["scene"] = ActiveScene();
    summary["frames"] = FramesRun();
    summary["errors"] = eng::Log::ErrorCount();
    summary["sounds"] = audio->OneShotsStarted();
    game::WriteStatus(summary);
    return summary;
}

bool GameHost::CanDraw() {
    return render->window().Ok();
}

} // namespace host
