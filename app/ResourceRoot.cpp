/*
 * Picks the resource root in a fixed order; a folder named by the user is taken without a look
 * inside, and only the built-in candidates are tested for the start scene.
 */
#include "ResourceRoot.h"

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

bool HoldsStartScene(const fs::path& folder) {
    std::error_code ec;
    return fs::is_regular_file(folder / "Scenes" / "Start.json", ec);
}

} // namespace

ResourceRootChoice FindResourceRoot(const std::string& option, const fs::path& binaryFolder) {
    ResourceRootChoice choice;
    if (!option.empty()) {
        choice.root = option;
        choice.from = "--assets";
        return choice;
    }
    // A variable set to empty text counts as unset.
    if (const char* env = std::getenv("HOGFRONT_DATA"); env && *env) {
        choice.root = env;
        choice.from = "HOGFRONT_DATA";
        return choice;
    }
    choice.looked = {binaryFolder / "assets", (binaryFolder / HOGFRONT_DATA_FROM_BINARY).lexically_normal(),
                     fs::path(HOGFRONT_INSTALLED_DATA)};
    for (const fs::path& folder : choice.looked)
        if (HoldsStartScene(folder)) {
            choice.root = folder;
            return choice;
        }
    // Nothing fitted, so the first candidate stands in, and `looked` lets the caller name the
    // folders tried.
    choice.root = choice.looked.front();
    return choice;
}
