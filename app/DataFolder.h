#pragma once
// Opening the data folder for a run: it is made when missing, and locked so that no second copy of the game
// writes the same saves.

#include "AppOptions.h"

#include "engine/store/DataFolderLock.h"

#include <filesystem>
#include <memory>
#include <optional>

// Exit statuses of a run that could not open its data folder.
constexpr int EXIT_BAD_DATA_FOLDER = 2;
constexpr int EXIT_FOLDER_IN_USE = 3;
// ... and of one that cannot write a file it was asked to, or has no resource root.
constexpr int EXIT_BAD_OUTPUT = 2;

// Makes the folder and takes its lock into `lock`. On failure it says why (on stderr, and in a message box
// when the run has a window) and gives the status to exit with; nothing has been written into the folder.
std::optional<int> OpenDataFolder(const std::filesystem::path& folder, bool headless,
                                  std::unique_ptr<eng::DataFolderLock>& lock);

// Opens the log file and checks that the other files the run will write (--audio-log, --record-audio) can be
// written, before anything starts: a run that cannot keep what was asked of it says so and exits with 2.
std::optional<int> CheckOutputFiles(const AppOptions& options);
