#pragma once
// From a .pix source to the two files the game loads: the PNG sheet and its JSON atlas.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace art {

struct BuiltSheet {
    std::vector<std::uint8_t> png;
    std::string atlas;
};

struct BuildOutcome {
    BuiltSheet sheet;
    // "file:line: message", ready to print; the build stops on any of them.
    std::vector<std::string> errors;

    bool Ok() const { return errors.empty(); }
};

class SheetBuilder {
public:
    // sourceName goes into the messages; imageName is what the atlas calls the PNG.
    static BuildOutcome Build(std::string_view source, const std::string& sourceName,
                              const std::string& imageName);

    // Writes both files, or neither when the source is broken or unreadable (a half-written sheet would only
    // hide the error until the game ran). The atlas names the PNG by its file name.
    static std::vector<std::string> BuildFiles(const std::filesystem::path& source,
                                               const std::filesystem::path& png,
                                               const std::filesystem::path& atlas);
};

} // namespace art
