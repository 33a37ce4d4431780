#include "AppOptions.h"

#include <CLI/CLI.hpp>

#include <iostream>

std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& o) {
    CLI::App app{"Hogfront: a 2D side-scrolling action platformer.", "hogfront"};
    app.add_flag("--headless", o.headless, "Run without window or sound device, as fast as possible");
    app.add_option("--data-dir", o.dataDir,
                   "Where saves and settings live (default: the user's data folder; a fresh temporary folder, "
                   "removed at exit, in a headless run)");
    app.add_option("--assets", o.assetsDir, "The resource root (default: the assets folder next to the binary)");
    app.add_option("--seed", o.seed, "Seed of the random generators");
    app.add_option("--frames", o.frames, "Run this many frames, then quit")->check(CLI::NonNegativeNumber);
    app.add_option("--seconds", o.seconds, "Run this many seconds of frames (60 a second, whatever the time scale)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--scene", o.scene,
                   "Replace the first scene the start scene loads by this one (the start scene still runs)");
    app.add_option("--log", o.logFile, "Also write the log to this file");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "hogfront: " << e.what() << "\n" << "Run 'hogfront --help' for the options.\n";
        return 2;
    }
    return std::nullopt;
}
