#pragma once
// Where the game's resources are: the folder given with --assets, else the one in HOGFRONT_DATA, else the
// first of these that holds the start scene: the assets folder next to the binary (a build tree), the data
// folder of an install beside the binary (bin/../share/hogfront, wherever the install was moved), and the
// folder the build was configured to install to.

#include <filesystem>
#include <string>
#include <vector>

struct ResourceRootChoice {
    std::filesystem::path root;
    std::string from; // "--assets", "HOGFRONT_DATA", or "" for a folder found by looking
    std::vector<std::filesystem::path> looked; // the folders tried, when none was given
};

ResourceRootChoice FindResourceRoot(const std::string& option, const std::filesystem::path& binaryFolder);
