// hogfront: starts the game in a window, or headless for tests and tools (see --help).
#include "AppOptions.h"
#include "Runner.h"

int main(int argc, char** argv) {
    AppOptions options;
    if (auto exitStatus = ParseCommandLine(argc, argv, options)) return *exitStatus;
    return RunGame(options, argv[0]);
}
