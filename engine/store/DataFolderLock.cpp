/*
 * Holds an exclusive, non-blocking flock on a file in the data folder from constructor to
 * destructor. The constructor opens the file, locks it, checks that the path still names what it
 * locked, then writes its own process number inside. A refused caller reads that number to tell
 * who holds the folder. The flock alone decides ownership; the number serves only messages.
 */
#include "engine/store/DataFolderLock.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {
namespace {

// The process number written in a lock file, 0 when there is none.
long ReadHolder(int fd) {
    // The last byte stays zero as the terminator strtol needs; an empty or non-numeric file yields
    // 0.
    char text[32] = {};
    ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
    if (got <= 0) return 0;
    char* end = nullptr;
    long pid = std::strtol(text, &end, 10);
    return pid > 0 ? pid : 0;
}

bool SameFile(int fd, const std::filesystem::path& path) {
    struct stat open {
    }, named{};
    // Device and inode together identify a file; a failed stat, as when the name is gone, counts
    // as different.
    return ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

} // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) : file(folder / FILE_NAME) {
    // A holder that exits removes the file while it still holds the lock; whoever locked the removed file in
    // the meantime sees it is no longer the one under the name and tries again.
    for (int attempt = 0; attempt < 10; ++attempt) {
        int candidate = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (candidate < 0) {
            error = "cannot make the lock file " + file.string() + ": " + std::strerror(errno);
            return;
        }
        if (::flock(candidate, LOCK_EX | LOCK_NB) != 0) {
            // Saved first, since the calls below may change errno.
            const int why = errno;
            holder = ReadHolder(candidate);
            ::close(candidate);
            inUse = why == EWOULDBLOCK;
            if (inUse)
                error = "the data folder " + folder.string() + " is in use by another copy of the game" +
                        (holder ? " (process " + std::to_string(holder) + ")" : std::string()) +
                        "; close it first";
            else
                error = "cannot lock " + file.string() + ": " + std::strerror(why);
            return;
        }
        if (!SameFile(candidate, file)) {
            ::close(candidate);
            continue;
        }
        const long stale = ReadHolder(candidate);
        if (stale && stale != ::getpid() && ::kill(static_cast<pid_t>(stale), 0) != 0 && errno == ESRCH)
            Log::Info("the lock on " + folder.string() + " left by process " + std::to_string(stale) +
                      ", which is gone, is taken over");
        const std::string pid = std::to_string(::getpid()) + "\n";
        // A failure here costs only the number in messages; the lock is held regardless.
        if (::ftruncate(candidate, 0) != 0 || ::pwrite(candidate, pid.data(), pid.size(), 0) < 0)
            Log::Warning("cannot write the process number into " + file.string() + ": " +
                         std::strerror(errno));
        fd = candidate;
        return;
    }
    error = "cannot lock " + file.string() + ": it keeps being replaced";
}

DataFolderLock::~DataFolderLock() {
    // A refused object must leave the holder's file alone. For a holder, unlink precedes close:
    // after the release another process could lock this file and then lose its name.
    if (fd < 0) return;
    ::unlink(file.c_str());
    ::close(fd);
}

} // namespace eng
