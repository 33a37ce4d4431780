/*
 * Checks before a run starts that it can write what it has to. The log file is handed to the
 * logger, the other output files are only probed, and the data folder is made and locked. Both
 * entry points return an exit status on failure and nothing when the run may go on.
 */
#include "DataFolder.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <fstream>
#include <iostream>
#include <string>

namespace {

int Refuse(const std::string& message, bool headless, int status) {
    std::cerr << "hogfront: " << message << "\n";
    // A message box waits for someone to close it, which would hang a headless run.
    if (!headless) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Hogfront", message.c_str(), nullptr);
    return status;
}

// Opens the file for appending, as a writer would, without changing it; a file made only for the check goes.
bool CanWrite(const std::string& file) {
    std::error_code ec;
    // Must be asked before the open, because append mode creates a missing file.
    const bool existed = std::filesystem::exists(file, ec);
    bool ok = static_cast<bool>(std::ofstream(file, std::ios::app));
    if (ok && !existed) std::filesystem::remove(file, ec);
    return ok && !std::filesystem::is_directory(file, ec);
}

} // namespace

std::optional<int> CheckOutputFiles(const AppOptions& options) {
    if (!options.logFile.empty() && !eng::Log::SetFile(options.logFile)) {
        std::cerr << "hogfront: cannot write the log file " << options.logFile << "\n";
        return EXIT_BAD_OUTPUT;
    }
    for (const std::string* file : {&options.audioLog, &options.recordAudio, &options.marksLog}) {
        if (file->empty() || CanWrite(*file)) continue;
        std::cerr << "hogfront: cannot write " << *file << "\n";
        return EXIT_BAD_OUTPUT;
    }
    return std::nullopt;
}

std::optional<int> OpenDataFolder(const std::filesystem::path& folder, bool headless,
                                  std::unique_ptr<eng::DataFolderLock>& lock) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // A folder that already exists is no error for create_directories.
    if (ec || !std::filesystem::is_directory(folder, ec))
        return Refuse("the data folder " + folder.string() + " cannot be made or is not a folder" +
                          (ec ? ": " + ec.message() : std::string()),
                      headless, EXIT_BAD_DATA_FOLDER);
    // The caller gets the lock object even when it is not held; the result tells which.
    lock = std::make_unique<eng::DataFolderLock>(folder);
    if (lock->Held()) return std::nullopt;
    return Refuse(lock->Error(), headless, lock->InUse() ? EXIT_FOLDER_IN_USE : EXIT_BAD_DATA_FOLDER);
}
