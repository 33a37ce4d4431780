#pragma once
// One running game: builds the engine and its systems from HostOptions, owns them with the run's data folder
// and the game's run state, runs frames, and tears them down in order. The app, the benchmarks and the test
// rigs all run the game through it, so they run the same thing.
//
//   host::GameHost run(options);
//   run.Start();
//   while (run.RunFrame()) ...
//
// The frame: SDL's events go to the renderer (fullscreen keys) and the input devices, then the engine's
// frame, whose first system hands the frame number to the input devices (counted from 0, as input scripts
// count), then the sound, physics, animation, the screenshots due and, last, the drawing.

#include "host/FramePacer.h"
#include "host/HostOptions.h"
#include "host/RunFolders.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

union SDL_Event;

namespace eng {
class AnimationSystem;
class AudioSystem;
class Engine;
class InputScript;
class InputSystem;
class PhysicsSystem;
class RenderSystem;
class World;
} // namespace eng

namespace game {
struct GameContext;
class SaveNotice;
class SceneFallback;
} // namespace game

namespace host {

class GameHost {
public:
    explicit GameHost(const HostOptions& options);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    static constexpr const char* START_SCENE = "Start";

    // The scene exists among the resources (a folder without the start scene is no resource root).
    bool HasScene(const std::string& scene) const;
    // Loads the start scene (or another) at once; false when it is missing or broken, and then an error
    // screen names it.
    bool Start(const std::string& scene = START_SCENE);
    // Plays an input script from the next frame; false when it is malformed (each bad line is logged).
    bool PlayScript(const eng::InputScript& script);
    bool PlayScriptFile(const std::string& file);

    // Hands SDL's queued events to the devices and runs one frame; false, without running it, when the
    // window was closed.
    bool RunFrame();
    void RunFrames(int count);
    // A window's frame: hands SDL's queued events over, runs the 60 Hz steps due after `realSeconds` more of
    // real time (see FramePacer) and draws the last of them; with none due it draws nothing.
    // `stop` is asked after each step and ends the frame early. False when the window was closed.
    bool RunDisplayFrame(double realSeconds, const std::function<bool()>& stop = {});
    // Hands one SDL event to the renderer and, unless the renderer took it (Alt+Enter, F11), to the input
    // devices; false for a request to quit.
    bool HandleEvent(const SDL_Event& event);
    // Real time left, as of the last display frame, before the next step is due.
    double UntilNextStep() const { return pacer.UntilNextStep(); }
    // The frames run so far.
    std::int64_t FramesRun() const;
    bool QuitRequested() const;
    // The scene in play.
    std::string ActiveScene() const;

    // Draws the current frame again and saves it as a PNG.
    void Screenshot(const std::string& file);
    // The summary of the run: the scene, the frames, the errors logged, the sounds started and the game's
    // status fields.
    nlohmann::ordered_json Summary() const;
    // False when no picture can be drawn (no window, no renderer).
    bool CanDraw();

    eng::Engine& Engine() { return *engine; }
    eng::World& World();
    eng::InputSystem& Input() { return *input; }
    eng::AudioSystem& Audio() { return *audio; }
    eng::PhysicsSystem& Physics() { return *physics; }
    eng::AnimationSystem& Animation() { return *animation; }
    eng::RenderSystem& Render() { return *render; }
    game::GameContext& Context() { return *context; }
    const std::filesystem::path& DataDir() const { return dataDir; }

private:
    class InputStep;
    class ScreenshotSchedule;

    // Declared in the order they are built; torn down the other way: the systems before the engine.
    std::unique_ptr<TempRunFolder> tempFolder;
    std::filesystem::path dataDir;
    std::unique_ptr<game::GameContext> context;
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<eng::InputSystem> input;
    std::unique_ptr<InputStep> inputStep;
    std::unique_ptr<eng::AudioSystem> audio;
    std::unique_ptr<eng::PhysicsSystem> physics;
    std::unique_ptr<eng::AnimationSystem> animation;
    std::unique_ptr<eng::RenderSystem> render;
    std::unique_ptr<ScreenshotSchedule> screenshots;
    std::unique_ptr<game::SaveNotice> saveNotice;
    std::unique_ptr<game::SceneFallback> fallback;
    FramePacer pacer;
    bool recording = false;
};

} // namespace host
