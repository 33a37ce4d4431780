#pragma once
// The one way a sound source is rejected: a message that an editor can jump to ("file:line: message").

#include <stdexcept>
#include <string>

namespace hogsound {

class SourceError : public std::runtime_error {
public:
    // A line of 0 means the fault belongs to the file as a whole (missing, unreadable, empty).
    SourceError(const std::string& file, int line, const std::string& message);

    const std::string& File() const { return file; }
    int Line() const { return line; }

private:
    std::string file;
    int line;
};

} // namespace hogsound
