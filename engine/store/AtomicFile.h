#pragma once
// Crash-safe file writes for saves and settings: a reader sees either the old file or the new one, never a
// mix, whenever the writing process dies.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Writes `data` to a temporary file beside `path`, flushes it to disk, renames it over `path` and flushes the
// folder. On failure the old file is untouched, the temporary file removed, and `error` (when given) says
// why. Temporary files left by writers that were killed are swept away, so they never pile up.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view data, std::string* error);

// The whole file, or nothing with `error` (when given) naming the file and the reason; only a regular file of
// at most MAX_STORE_BYTES is read (a FIFO or a device is refused without blocking).
// `errorNumber` as for ReadBoundedFile.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* error,
                                    int* errorNumber = nullptr);

// Renames a file that could not be used to `<name>.corrupt-<YYYYMMDD-HHMMSS>` (with `-2`, `-3`... when that
// exists) so that nothing ever overwrites it. Returns the new path, or an empty path (with `error`) when the
// file could not be moved.
std::filesystem::path KeepAside(const std::filesystem::path& path, std::string* error = nullptr);

// The prefix of the temporary files WriteFileAtomic makes for `path` (`<name>.tmp-`): they are not saves.
std::string TempFilePrefix(const std::filesystem::path& path);

} // namespace eng
