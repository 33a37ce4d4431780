#include "DataFolder.h"

#include <SDL.h>

#include <iostream>
#include <string>

namespace {

int Refuse(const std::string& message, bool headless, int status) {
    std::cerr << "hogfront: " << message << "\n";
    if (!headless) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Hogfront", message.c_str(), nullptr);
    return status;
}

} // namespace

std::optional<int> OpenDataFolder(const std::filesystem::path& folder, bool headless,
                                  std::unique_ptr<eng::DataFolderLock>& lock) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec))
        return Refuse("the data folder " + folder.string() + " cannot be made or is not a folder" +
                          (ec ? ": " + ec.message() : std::string()),
                      headless, EXIT_BAD_DATA_FOLDER);
    lock = std::make_unique<eng::DataFolderLock>(folder);
    if (lock->Held()) return std::nullopt;
    return Refuse(lock->Error(), headless, lock->InUse() ? EXIT_FOLDER_IN_USE : EXIT_BAD_DATA_FOLDER);
}
