/*
 * Puts the process id of each run into the name of its folder, so that a later sweep can tell from
 * the name alone whose folder it is and remove those whose process has ended.
 */
#include "host/RunFolders.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace host {

namespace {

constexpr const char* PREFIX = "hogfront-run-";

// The process a run folder's name gives ("hogfront-run-1234-Ab3xYz"), 0 for another name.
long OwnerOf(const std::string& name) {
    if (name.rfind(PREFIX, 0) != 0) return 0;
    const char* digits = name.c_str() + std::char_traits<char>::length(PREFIX);
    char* end = nullptr;
    long pid = std::strtol(digits, &end, 10);
    // In "hogfront-run-1234-Ab3xYz" the parse stops at the dash and gives 1234; "hogfront-run-12x"
    // stops at the x and gives 0, which the sweep skips.
    return end != digits && *end == '-' && pid > 0 ? pid : 0;
}

} // namespace

TempRunFolder::~TempRunFolder() {
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
}

const fs::path& TempRunFolder::Path() {
    if (!path.empty()) return path;
    std::error_code ec;
    std::string pattern =
        (fs::temp_directory_path(ec) / (PREFIX + std::to_string(::getpid()) + "-XXXXXX")).string();
    if (char* made = ::mkdtemp(pattern.data())) path = made;
    return path;
}

int TempRunFolder::SweepStale(const fs::path& temp) {
    int swept = 0;
    std::error_code ec;
    for (fs::directory_iterator it(temp, ec), end; !ec && it != end; it.increment(ec)) {
        const long owner = OwnerOf(it->path().filename().string());
        if (owner == 0 || owner == ::getpid()) continue;
        // Signal 0 delivers nothing and only probes the process; ESRCH alone proves it gone.
        if (::kill(static_cast<pid_t>(owner), 0) == 0 || errno != ESRCH)
            continue; // alive, or not ours to ask
        std::error_code removed;
        // A failed remove_all returns the largest uintmax_t, also above 0, so the error code
        // decides too.
        if (it->is_directory(removed) && fs::remove_all(it->path(), removed) > 0 && !removed) ++swept;
    }
    if (swept > 0) eng::Log::Info("removed " + std::to_string(swept) + " run folders left by killed runs");
    return swept;
}

} // namespace host
