#include "Runner.h"

#include "DataFolder.h"
#include "ResourceRoot.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/LogicalKeyTable.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/run/RunHooks.h"
#include "game/types/GameTypes.h"
#include "host/GameHost.h"
#include "host/RunFolders.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace fs = std::filesystem;

namespace {

fs::path BinaryFolder(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) self = fs::absolute(argv0, ec);
    return self.parent_path();
}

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

host::HostOptions HostOptionsOf(const AppOptions& o, const char* argv0) {
    host::HostOptions h;
    h.headless = o.headless;
    h.seed = o.seed;
    h.assetsRoot = FindResourceRoot(o.assetsDir, BinaryFolder(argv0)).root;
    h.fullscreen = o.fullscreen;
    if (!o.dataDir.empty()) {
        h.dataFolder = host::DataFolder::Given;
        h.dataDir = o.dataDir;
    } else if (o.headless || !o.level.empty()) {
        // --level writes a new record into its slot, so without a data folder of its own it never touches the
        // player's saves.
        h.dataFolder = host::DataFolder::Temporary;
    } else {
        h.dataFolder = host::DataFolder::Given;
        h.dataDir = UserDataDir();
    }
    h.width = o.width;
    h.height = o.height;
    h.audioLog = o.audioLog;
    h.marksLog = o.marksLog;
    h.renderer = o.renderer;
    h.recordAudio = o.recordAudio;
    h.screenshotsAt = o.screenshotsAt;
    h.firstScene = o.scene;
    h.launch.level = o.level;
    h.launch.slot = o.slot;
    h.launch.newGameSlot = o.newGameSlot;
    h.launch.continueSlot = o.continueSlot;
    h.launch.language = o.language;
    h.launch.hero = o.hero;
    return h;
}

// A map given on the command line plays as the level named after its file, read in place of the game's map
// of that name. A level of the game with that name keeps its descriptor (its theme, dialogs and medals);
// any other gets a plain forest descriptor, written into `scratch`. Neither joins the chain of levels.
bool MountMapLevel(const AppOptions& o, host::HostOptions& h, host::TempRunFolder& scratch) {
    std::error_code ec;
    const fs::path map = fs::absolute(o.mapFile, ec);
    std::string name = map.stem().string();
    if (!eng::Resources::IsResourcePath(name) || name.find('/') != std::string::npos) name = "map";
    h.launch.level = name;
    h.mounts.emplace_back("Levels/" + name + ".tmj", map);
    if (fs::is_regular_file(h.assetsRoot / "SO" / "Levels" / (name + ".json"), ec)) return true;
    const fs::path folder = scratch.Path();
    if (folder.empty()) return false;
    const fs::path descriptor = folder / (name + ".json");
    std::ofstream(descriptor) << R"({"type": "LevelSO", "theme": "SO/Themes/forest"})"
                              << "\n";
    if (!fs::is_regular_file(descriptor, ec)) return false;
    h.mounts.emplace_back("SO/Levels/" + name + ".json", descriptor);
    return true;
}

// "--until": the run ends after the frame on which the game reached what was asked.
bool ReachedUntil(const std::string& until, const host::GameHost& run) {
    if (until.empty()) return false;
    if (until.rfind("scene:", 0) == 0) return run.ActiveScene() == until.substr(6);
    return game::StatusValue(until) == true;
}

constexpr double WAKE_UP_SECONDS = 0.0002;

// A window's loop: the game steps at 60 Hz on the real clock, the picture is drawn at the display's rate.
// --frames and --seconds count the game's steps, as in a headless run.
void RunInWindow(host::GameHost& run, std::int64_t frames, const std::string& until) {
    const std::int64_t first = run.FramesRun();
    auto done = [&] {
        return (frames >= 0 && run.FramesRun() - first >= frames) || run.QuitRequested() ||
               ReachedUntil(until, run);
    };
    const double secondsPerTick = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double elapsed = 0;
    while (!done()) {
        if (!run.RunDisplayFrame(elapsed, done)) break;
        Uint64 now = SDL_GetPerformanceCounter();
        // Nothing changes before the next step is due, so sleep until then instead of spinning a core; a
        // display with vsync has already waited in the drawing. The sleep is timed to the microsecond and
        // ends a little early, for the wake-up: a sleep in whole milliseconds left up to two of them to spin.
        const double idle = run.UntilNextStep() - static_cast<double>(now - last) * secondsPerTick;
        if (idle > WAKE_UP_SECONDS) {
            std::this_thread::sleep_for(std::chrono::duration<double>(idle - WAKE_UP_SECONDS));
            now = SDL_GetPerformanceCounter();
        }
        elapsed = static_cast<double>(now - last) * secondsPerTick;
        last = now;
    }
}

} // namespace

int RunGame(const AppOptions& options, const char* argv0) {
    if (auto refused = CheckOutputFiles(options)) return *refused;
    std::error_code ec;
    host::TempRunFolder::SweepStale(fs::temp_directory_path(ec));
    host::HostOptions hostOptions = HostOptionsOf(options, argv0);
    host::TempRunFolder mapScratch; // the descriptor of a map given on the command line
    if (!options.mapFile.empty()) {
        if (options.dataDir.empty())
            hostOptions.dataFolder = host::DataFolder::Temporary; // a temporary record
        if (!MountMapLevel(options, hostOptions, mapScratch)) {
            std::cerr << "hogfront: cannot prepare the map " << options.mapFile << " as a level\n";
            return EXIT_BAD_OUTPUT;
        }
    }
    // A folder of the player's (or one given) is held for the whole run, so a second copy of the game never
    // writes over this one's saves; a temporary folder is the run's own.
    std::unique_ptr<eng::DataFolderLock> lock; // held until the engine has flushed the store
    if (hostOptions.dataFolder == host::DataFolder::Given)
        if (auto refused = OpenDataFolder(hostOptions.dataDir, options.headless, lock)) return *refused;
    int status = 0;
    {
        host::GameHost run(hostOptions);
        if (!run.HasScene(host::GameHost::START_SCENE)) {
            const ResourceRootChoice choice = FindResourceRoot(options.assetsDir, BinaryFolder(argv0));
            std::cerr << "hogfront: " << hostOptions.assetsRoot.string()
                      << (choice.from.empty() ? "" : " (from " + choice.from + ")")
                      << " is not a resource root (it has no " << host::GameHost::START_SCENE
                      << " scene); not starting\n";
            if (choice.from.empty()) {
                std::cerr << "hogfront: looked in";
                for (const fs::path& folder : choice.looked)
                    std::cerr << " " << folder.string();
                std::cerr << "; give the folder with --assets or HOGFRONT_DATA\n";
            }
            return EXIT_BAD_OUTPUT;
        }
        // The script is read before the run starts; a malformed one stops the run before its first frame.
        if (!options.inputScript.empty() && !run.PlayScriptFile(options.inputScript)) {
            std::cerr << "hogfront: the input script " << options.inputScript
                      << " is malformed; not starting\n";
            return 2;
        }
        run.Start(); // a broken start scene shows the error screen, which names it
        if (!run.CanDraw()) {
            eng::Log::Error("no picture can be drawn: " + std::string(SDL_GetError()));
            status = 1;
        }
        const std::int64_t frames = FramesToRun(options);
        if (options.headless) {
            // As fast as it goes, one step a frame: the same run every time.
            for (std::int64_t i = 0; status == 0 && (frames < 0 || i < frames) && !run.QuitRequested(); ++i) {
                if (!run.RunFrame()) break;
                if (ReachedUntil(options.until, run)) break;
            }
        } else if (status == 0) {
            RunInWindow(run, frames, options.until);
        }
        if (!options.screenshot.empty()) run.Screenshot(options.screenshot);
        std::cout << run.Summary().dump() << std::endl;
    }
    SDL_Quit();
    return status;
}
