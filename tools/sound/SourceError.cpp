/*
 * Builds the full message before the base class is constructed: "a.song:12: text", or "a.song:
 * text" when the line is zero or negative.
 */
#include "tools/sound/SourceError.h"

namespace hogsound {

namespace {

std::string Locate(const std::string& file, int line, const std::string& message) {
    if (line <= 0) return file + ": " + message;
    return file + ":" + std::to_string(line) + ": " + message;
}

} // namespace

SourceError::SourceError(const std::string& fileName, int lineNumber, const std::string& message)
    : std::runtime_error(Locate(fileName, lineNumber, message)), file(fileName), line(lineNumber) {}

} // namespace hogsound
