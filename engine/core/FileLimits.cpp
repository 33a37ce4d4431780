/*
 * Reads a whole file under a byte limit and keeps error text about files short. ReadBoundedFile
 * goes from open through type and size checks to a read loop, and each failure there passes a
 * message through SetError and returns no value. The functions after it work on text alone: one
 * caps how many errors of a file are logged, the others cut and escape quoted text.
 */
#include "engine/core/FileLimits.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {
namespace {

void SetError(std::string* error, const std::string& message) {
    if (error) *error = message;
}

// Whole multiples of 2^20 read as megabytes, others as plain bytes: 67108864 gives "64 MB", 1000
// gives "1000 bytes".
std::string SizeText(std::uintmax_t bytes) {
    if (bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MB";
    return std::to_string(bytes) + " bytes";
}

// Owns one descriptor, so every early return in ReadBoundedFile closes the file. Copying is
// deleted because two owners would close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int value) : fd(value) {}
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd; }

private:
    int fd;
};

} // namespace

std::optional<std::string> ReadBoundedFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                                           std::string* error, int* errorNumber) {
    if (errorNumber) *errorNumber = 0;
    // Non-blocking, so opening a FIFO returns at once; the type is checked before a byte is read.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.Get() < 0) {
        if (errorNumber) *errorNumber = errno;
        SetError(error, "cannot open " + path.string() + ": " + std::strerror(errno));
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) {
        SetError(error, "cannot read " + path.string() + ": " + std::strerror(errno));
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        SetError(error, path.string() + " is not a regular file");
        return std::nullopt;
    }
    const std::string tooLarge = path.string() + " is larger than the " + SizeText(maxBytes) + " allowed";
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        SetError(error, tooLarge);
        return std::nullopt;
    }
    std::string text;
    // The reported size has passed the limit by now, so this reservation cannot exceed maxBytes.
    // It is only a hint: the loop reads on until read returns 0.
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0) {
            // A signal interrupted the call before any data came; that is no failure, so the read
            // is repeated.
            if (errno == EINTR) continue;
            if (errorNumber) *errorNumber = errno;
            SetError(error, "cannot read " + path.string() + ": " + std::strerror(errno));
            return std::nullopt;
        }
        if (got == 0) break;
        // A file that grows while it is read is held to the same bound.
        if (text.size() + static_cast<std::size_t>(got) > maxBytes) {
            SetError(error, tooLarge);
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

void LogErrorsOfFile(const std::vector<std::string>& errors, const std::string& file) {
    for (std::size_t i = 0; i < errors.size() && i < MAX_ERRORS_PER_FILE; ++i)
        Log::Error(errors[i]);
    if (errors.size() > MAX_ERRORS_PER_FILE)
        Log::Error(file + ": " + std::to_string(errors.size() - MAX_ERRORS_PER_FILE) +
                   " more errors not shown");
}

// maxLength counts bytes of the input, not of the result: an escaped byte takes four characters,
// so 40 bytes can give 160 plus the dots.
std::string ShortExcerpt(const std::string& text, std::size_t maxLength) {
    std::string out;
    for (std::size_t i = 0; i < text.size() && i < maxLength; ++i) {
        // Without the unsigned cast a byte such as 0xE9 could be negative and print as more than
        // two hex digits.
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The backslash is escaped too, as \x5C, so an escape in the output cannot be confused
        // with the same characters in the file.
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        }
    }
    if (text.size() > maxLength) out += "...";
    return out;
}

std::string ShortParseError(const std::string& parserMessage) {
    const std::string marker = "last read: '";
    std::size_t at = parserMessage.find(marker);
    if (at == std::string::npos) return ShortExcerpt(parserMessage, 200);
    std::string quoted = parserMessage.substr(at + marker.size());
    // The parser's closing quote comes off before the cut and is added again after it, so the
    // quote still closes when the excerpt ends in dots.
    if (!quoted.empty() && quoted.back() == '\'') quoted.pop_back();
    return ShortExcerpt(parserMessage.substr(0, at + marker.size()), 200) + ShortExcerpt(quoted) + "'";
}
} // namespace eng
