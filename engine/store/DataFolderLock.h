#pragma once
// The exclusive lock on a data folder for one run of the game. Two copies on one folder each keep their own
// store and rewrite the whole file, so the later one erases what the earlier one saved: only the copy that
// holds the lock may run. The lock is a file in the folder, locked by the system for as long as the process
// lives: a copy that was killed leaves the file behind but not the lock, so the next run takes it over.

#include <filesystem>
#include <string>

namespace eng {

class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "hogfront.lock";

    // Tries once, without waiting. Held() tells whether it got the lock; Error() says why not.
    explicit DataFolderLock(const std::filesystem::path& folder);
    // Releases the lock and removes its file.
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool Held() const { return fd >= 0; }
    const std::string& Error() const { return error; }
    // Refused because another process holds the lock (rather than because the file could not be made).
    bool InUse() const { return inUse; }
    // The process that held the lock when it was refused (0 when unknown).
    long Holder() const { return holder; }

private:
    std::filesystem::path file;
    int fd = -1;
    long holder = 0;
    bool inUse = false;
    std::string error;
};

} // namespace eng
