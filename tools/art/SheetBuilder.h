#pragma once
// From a .pix source to the two files the game loads: the PNG sheet and its JSON atlas.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace art {

struct BuiltSheet {
    std::vector<std::uint8_t> png;
    std::string atlas;
    std::string tileset; // the Tiled tile set (.tsj) of a source marked `tileset`; empty otherwise
};

struct BuildOutcome {
    BuiltSheet sheet;
    // "file:line: message", ready to print; the build stops on any of them.
    std::vector<std::string> errors;

    bool Ok() const { return errors.empty(); }
};

class SheetBuilder {
public:
    // sourceName goes into the messages; imageName is what the atlas and the tile set call the PNG, and its
    // stem names the tile set.
    static BuildOutcome Build(std::string_view source, const std::string& sourceName,
                              const std::string& imageName);

    // Writes the files, or none when the source is broken or unreadable (a half-written sheet would only
    // hide the error until the game ran). The atlas names the PNG by its file name. A tile set's .tsj goes to
    // `tileset`, or beside the PNG when none is given; asking for one from a source that is no tile set is an
    // error, since the build would wait for a file that never comes.
    static std::vector<std::string> BuildFiles(const std::filesystem::path& source,
                                               const std::filesystem::path& png,
                                               const std::filesystem::path& atlas,
                                               const std::optional<std::filesystem::path>& tileset = {});
};

} // namespace art
