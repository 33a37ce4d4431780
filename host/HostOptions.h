#pragma once
// What one run of the game is made of: the folders, the screen, the sound and the pictures to take. The app
// fills it from the command line, a benchmark or a test rig from its own needs; GameHost builds the run from
// it.

#include "engine/audio/AudioSettings.h"
#include "game/run/RunHooks.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace host {

// Where the run's store lives.
enum class DataFolder {
    Temporary, // a fresh folder of the run's own, removed at teardown (headless runs, tests, benchmarks)
    Given,     // HostOptions::dataDir, kept (the player's data folder, or one a test looks into)
    InMemory,  // no file at all
};

struct HostOptions {
    bool headless = true;
    std::filesystem::path assetsRoot;
    DataFolder dataFolder = DataFolder::Temporary;
    std::filesystem::path dataDir; // with DataFolder::Given
    std::uint64_t seed = 1;
    int width = 1280; // the window, or the headless picture
    int height = 720;
    std::optional<bool> fullscreen; // a window's start: set, it overrides the stored setting for this run
    std::string renderer;           // "auto", "gpu" or "software" for this run; empty: the stored setting
    // Headless runs draw only the frames a screenshot is due on, unless this asks for every frame.
    bool drawEveryFrame = false;
    // Headless: loopback (mixed, nothing heard); in a window: the sound device. Tests may ask for silence.
    std::optional<eng::AudioMode> audioMode;
    std::string audioLog;    // one line per sound started
    std::string recordAudio; // a headless run's mix, as a WAV file
    std::string marksLog;    // one line per mark raised (see StatusMarks): the frame, the mark, the summary
    // (seconds of the run's clock, file): frame round(seconds x 60), counted from 0 as input scripts count.
    std::vector<std::pair<double, std::string>> screenshotsAt;
    std::string firstScene; // replaces the first scene the start scene loads
    // Files read in place of resource paths (with extension), see eng::Resources::Mount.
    std::vector<std::pair<std::string, std::filesystem::path>> mounts;
    game::LaunchRequest launch;
};

} // namespace host
