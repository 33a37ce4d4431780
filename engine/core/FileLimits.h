#pragma once
// Reading a whole input file with a bound: only regular files (a FIFO would block, /dev/zero never ends), and
// no more bytes than a file of that kind can sensibly hold, so a wrong path costs an error, not the memory.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// The largest file of each kind the game reads whole.
constexpr std::uintmax_t MAX_STORE_BYTES = 64u << 20;
constexpr std::uintmax_t MAX_INPUT_SCRIPT_BYTES = 16u << 20;
constexpr std::uintmax_t MAX_MAP_BYTES = 64u << 20;
constexpr std::uintmax_t MAX_PICTURE_FILE_BYTES = 64u << 20;
// A JSON descriptor, atlas or tile set: far smaller than a map, but a map's tile set may be large.
constexpr std::uintmax_t MAX_CONTENT_BYTES = 64u << 20;

// Past this many errors in one file the rest are only counted: a broken file must not flood the log.
constexpr std::size_t MAX_ERRORS_PER_FILE = 100;

// The whole file, or nothing with `error` (when given) naming the file and the reason: it cannot be opened,
// is not a regular file, or holds more than `maxBytes`. Never blocks on a FIFO or a device.
// `errorNumber` (when given) gets the system's error number when the file could not be opened or read, and 0
// otherwise, so a caller can tell a file it may not read from one that is not there or is damaged.
std::optional<std::string> ReadBoundedFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                                           std::string* error = nullptr, int* errorNumber = nullptr);

// Logs the errors found in one file: the first MAX_ERRORS_PER_FILE, then one line with the count of the rest.
void LogErrorsOfFile(const std::vector<std::string>& errors, const std::string& file);

// At most `maxLength` characters of text quoted from a file, with control and non-ASCII bytes escaped as
// \xNN, so a log line never carries a file's contents.
std::string ShortExcerpt(const std::string& text, std::size_t maxLength = 40);

// A JSON parser's message with the text it quotes ("last read: '...'") cut to a short excerpt.
std::string ShortParseError(const std::string& parserMessage);

} // namespace eng
