#pragma once
// What the command line asks of one run of the game.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct AppOptions {
    bool headless = false;
    std::string dataDir;
    std::string assetsDir;
    std::uint64_t seed = 1;
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    std::string scene;
    std::string logFile;
    std::string inputScript;
    int width = 1280;
    int height = 720;
    std::string audioLog;
    std::string marksLog;
    std::string renderer;
    std::string hero;
    std::string recordAudio;
    std::string screenshot;                                    // the last frame of the run
    std::vector<std::pair<double, std::string>> screenshotsAt; // (seconds of the run's clock, file)
    std::string level;                                         // start this level at once with a new record
    int slot = 0;                                              // the save slot --level uses
    std::optional<int> newGameSlot;
    std::optional<int> continueSlot;
    std::string until; // "completed", "dead" or "scene:NAME": end the run early
    std::string language;
    std::optional<bool> fullscreen; // --fullscreen / --window, for this run only
    std::string mapFile;            // a map to play as a level, from anywhere
};

// Parses the command line. Returns the exit status to end with at once (help: 0, a bad option: 2), or nothing
// when the game should run.
std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& options);
