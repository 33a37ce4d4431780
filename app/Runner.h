#pragma once
#include "AppOptions.h"

// Builds the engine and its systems, runs the game until it quits or the asked frames are done, and prints
// the run's summary as the last line of standard output. Returns the exit status.
int RunGame(const AppOptions& options, const char* argv0);
