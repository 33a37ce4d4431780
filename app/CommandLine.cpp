#include "AppOptions.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <iostream>

std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& o) {
    CLI::App app{"Hogfront: a 2D side-scrolling action platformer.", "hogfront"};
    app.add_flag("--headless", o.headless, "Run without window or sound device, as fast as possible");
    app.add_option(
        "--data-dir", o.dataDir,
        "Where saves and settings live (default: the user's data folder; a fresh temporary folder, "
        "removed at exit, in a headless run or with --level)");
    app.add_option("--assets", o.assetsDir,
                   "The resource root (default: the assets folder next to the binary)");
    app.add_option("--seed", o.seed, "Seed of the random generators");
    app.add_option("--frames", o.frames, "Run this many frames, then quit")->check(CLI::NonNegativeNumber);
    app.add_option("--seconds", o.seconds,
                   "Run this many seconds of frames (60 a second, whatever the time scale)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--scene", o.scene,
                   "Replace the first scene the start scene loads by this one (the start scene still runs)");
    app.add_option("--log", o.logFile, "Also write the log to this file");
    app.add_option("--input", o.inputScript,
                   "Play this input script (one timed event a line) from the first frame")
        ->check(CLI::ExistingFile);
    std::string size;
    app.add_option("--size", size,
                   "Window size, or the screen size of a headless run, as WxH (default 1280x720)");
    app.add_option("--audio-log", o.audioLog,
                   "Write one line per sound or track started (frame, channel, name, "
                   "volume, pitch)");
    app.add_option("--record-audio", o.recordAudio, "Write a headless run's sound mix to this WAV file");
    app.add_option("--screenshot", o.screenshot, "Save the run's last frame as a PNG");
    std::vector<std::string> shotsAt;
    app.add_option(
        "--screenshot-at", shotsAt,
        "SECONDS:FILE: save the frame at that time of the run's clock (as in input scripts); repeatable");
    app.add_option(
        "--level", o.level,
        "Start this level (a descriptor name, like level-forest-1) with a new record; the player's "
        "saves are left alone unless --data-dir is given");
    app.add_option("--slot", o.slot, "The save slot --level uses (default 0)")->check(CLI::Range(0, 99));
    app.add_option("--new-game", o.newGameSlot, "Start a new game in this save slot")
        ->check(CLI::Range(0, 99));
    app.add_option("--continue", o.continueSlot, "Continue the game saved in this slot")
        ->check(CLI::Range(0, 99));
    app.add_option("--until", o.until, "End the run early: completed, dead or scene:NAME")
        ->check([](const std::string& v) {
            bool ok = v == "completed" || v == "dead" || (v.rfind("scene:", 0) == 0 && v.size() > 6);
            return ok ? std::string() : std::string("wants completed, dead or scene:NAME");
        });
    app.add_option("--lang", o.language,
                   "Play in this language for this run only (English, Russian, Ukrainian)")
        ->check(CLI::IsMember({"English", "Russian", "Ukrainian"}));
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "hogfront: " << e.what() << "\n"
                  << "Run 'hogfront --help' for the options.\n";
        return 2;
    }
    for (auto& entry : shotsAt) {
        size_t colon = entry.find(':');
        std::string time = entry.substr(0, colon == std::string::npos ? 0 : colon);
        char* end = nullptr;
        double seconds = time.empty() ? -1 : std::strtod(time.c_str(), &end);
        if (time.empty() || end != time.c_str() + time.size() || seconds < 0 || colon + 1 >= entry.size()) {
            std::cerr << "hogfront: --screenshot-at wants SECONDS:FILE, like 2.5:menu.png\n";
            return 2;
        }
        o.screenshotsAt.emplace_back(seconds, entry.substr(colon + 1));
    }
    if (!size.empty()) {
        int w = 0, h = 0;
        char x = 0;
        if (std::sscanf(size.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w < 64 ||
            h < 64 || w > 16384 || h > 16384) {
            std::cerr << "hogfront: --size wants WxH, like 1280x720\n";
            return 2;
        }
        o.width = w;
        o.height = h;
    }
    return std::nullopt;
}
