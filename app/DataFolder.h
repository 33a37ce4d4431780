#pragma once
// Opening the data folder for a run: it is made when missing, and locked so that no second copy of the game
// writes the same saves.

#include "engine/store/DataFolderLock.h"

#include <filesystem>
#include <memory>
#include <optional>

// Exit statuses of a run that could not open its data folder.
constexpr int EXIT_BAD_DATA_FOLDER = 2;
constexpr int EXIT_FOLDER_IN_USE = 3;

// Makes the folder and takes its lock into `lock`. On failure it says why (on stderr, and in a message box
// when the run has a window) and gives the status to exit with; nothing has been written into the folder.
std::optional<int> OpenDataFolder(const std::filesystem::path& folder, bool headless,
                                  std::unique_ptr<eng::DataFolderLock>& lock);
