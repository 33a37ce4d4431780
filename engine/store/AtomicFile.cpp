#include "engine/store/AtomicFile.h"

#include "engine/core/FileLimits.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {
namespace fs = std::filesystem;

namespace {

// Enough to name a second and a few thousand files kept aside within it; past that something is looping.
constexpr int MAX_KEEP_ASIDE_TRIES = 10000;

void SetError(std::string* error, const std::string& message) {
    if (error) *error = message;
}

std::string ErrnoText(int code) {
    return std::strerror(code);
}

fs::path FolderOf(const fs::path& path) {
    fs::path folder = path.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// Closes the descriptor on every path out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int value) : fd(value) {}
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd; }
    bool IsOpen() const { return fd >= 0; }
    // Closing can report a failed write-back, so the writer wants to see its result.
    int Close() {
        int result = ::close(fd);
        fd = -1;
        return result;
    }

private:
    int fd;
};

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool SyncFolder(const fs::path& folder, std::string* error) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.IsOpen()) {
        SetError(error, "cannot open folder " + folder.string() + " to flush it: " + ErrnoText(errno));
        return false;
    }
    // Some file systems cannot flush a folder at all; the rename is then as durable as they allow.
    if (::fsync(dir.Get()) != 0 && errno != EINVAL && errno != EROFS) {
        SetError(error, "cannot flush folder " + folder.string() + ": " + ErrnoText(errno));
        return false;
    }
    return true;
}

// `<prefix><pid>-<n>` with a pid of a process that is gone: a writer killed mid-write left it behind.
bool IsStaleTempName(const std::string& name, const std::string& prefix) {
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    const char* digits = name.c_str() + prefix.size();
    char* end = nullptr;
    errno = 0;
    long pid = std::strtol(digits, &end, 10);
    if (end == digits || *end != '-' || errno != 0 || pid <= 0) return false;
    if (pid == static_cast<long>(::getpid())) return false;
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

void SweepStaleTempFiles(const fs::path& path) {
    const std::string prefix = TempFilePrefix(path);
    std::error_code ec;
    fs::directory_iterator it(FolderOf(path), ec);
    if (ec) return; // The write itself will report what is wrong with the folder.
    for (const fs::directory_entry& entry : it) {
        if (IsStaleTempName(entry.path().filename().string(), prefix)) fs::remove(entry.path(), ec);
    }
}

fs::path NextTempPath(const fs::path& path) {
    static std::atomic<unsigned> counter{0};
    return FolderOf(path) /
           (TempFilePrefix(path) + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)));
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Renames without replacing: a file kept aside earlier must survive a second one kept in the same second.
// Returns 0, or the errno of the failure.
int RenameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // The file system cannot refuse to replace; a hard link can, and is as good on one folder.
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    ::unlink(from.c_str());
    return 0;
}

} // namespace

std::string TempFilePrefix(const fs::path& path) {
    return path.filename().string() + ".tmp-";
}

bool WriteFileAtomic(const fs::path& path, std::string_view data, std::string* error) {
    SweepStaleTempFiles(path);
    const fs::path temp = NextTempPath(path);
    FileDescriptor file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!file.IsOpen()) {
        SetError(error, "cannot create " + temp.string() + ": " + ErrnoText(errno));
        return false;
    }
    auto fail = [&](const std::string& what) {
        SetError(error, what + " " + temp.string() + ": " + ErrnoText(errno));
        ::unlink(temp.c_str());
        return false;
    };
    if (!WriteAll(file.Get(), data)) return fail("cannot write");
    if (::fsync(file.Get()) != 0) return fail("cannot flush");
    if (file.Close() != 0) return fail("cannot close");
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int code = errno;
        ::unlink(temp.c_str());
        SetError(error, "cannot replace " + path.string() + ": " + ErrnoText(code));
        return false;
    }
    return SyncFolder(FolderOf(path), error);
}

std::optional<std::string> ReadFile(const fs::path& path, std::string* error, int* errorNumber) {
    return ReadBoundedFile(path, MAX_STORE_BYTES, error, errorNumber);
}

fs::path KeepAside(const fs::path& path, std::string* error) {
    const std::string base = path.filename().string() + ".corrupt-" + Timestamp();
    const fs::path folder = FolderOf(path);
    for (int attempt = 1; attempt <= MAX_KEEP_ASIDE_TRIES; ++attempt) {
        fs::path target = folder / (attempt == 1 ? base : base + "-" + std::to_string(attempt));
        int code = RenameNoReplace(path, target);
        if (code == 0) {
            // The kept file matters more than the folder flush: report the path even if that flush fails.
            SyncFolder(folder, nullptr);
            return target;
        }
        if (code != EEXIST) {
            SetError(error, "cannot keep " + path.string() + " aside as " + target.string() + ": " +
                                ErrnoText(code));
            return {};
        }
    }
    SetError(error, "cannot keep " + path.string() + " aside: too many files named " + base);
    return {};
}

} // namespace eng
