#pragma once
// The temporary data folder of a run that must not touch the player's saves (headless, or --level): made
// only when such a run asks for it, removed at its exit, and, for runs that were killed before they could
// remove theirs, swept by the next run.

#include <filesystem>

namespace host {

class TempRunFolder {
public:
    TempRunFolder() = default;
    ~TempRunFolder();
    TempRunFolder(const TempRunFolder&) = delete;
    TempRunFolder& operator=(const TempRunFolder&) = delete;

    // Makes the folder on the first call (`hogfront-run-<process>-XXXXXX` in the system's temporary folder);
    // empty when it cannot be made.
    const std::filesystem::path& Path();

    // Removes the run folders under `temp` whose process is gone; returns how many.
    static int SweepStale(const std::filesystem::path& temp);

private:
    std::filesystem::path path;
};

} // namespace host
