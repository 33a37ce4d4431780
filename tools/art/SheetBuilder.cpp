/*
 * Turns .pix text into a PNG, a JSON atlas and, for a tile set, a Tiled file. Build does no file
 * access of its own: it parses, packs, encodes the image, then hands the same PackedSheet to the
 * text writers. BuildFiles adds the reading and writing around it and touches no output until
 * Build has succeeded. Problems travel as finished message strings, and an empty list means
 * success.
 */
#include "tools/art/SheetBuilder.h"

#include "tools/art/AtlasWriter.h"
#include "tools/art/PixParser.h"
#include "tools/art/PngEncoder.h"
#include "tools/art/SheetPacker.h"
#include "tools/art/TileGridPacker.h"
#include "tools/art/TilesetWriter.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace art {
namespace {

std::string Located(const std::string& file, int line, const std::string& message) {
    if (line <= 0) return file + ": " + message;
    return file + ":" + std::to_string(line) + ": " + message;
}

// Writes beside the target and renames over it, so a reader never sees half a file.
bool WriteFile(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
    std::error_code ec;
    // A failure here is not reported on its own; the stream below then fails to open, and that is
    // reported instead.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so the check below also catches errors that only appear at
        // that point. Some platforms also refuse to rename a file that is still open.
        out.close();
        if (!out) {
            error = Located(path.string(), 0, "cannot write the file");
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        error = Located(path.string(), 0, "cannot write the file: " + ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

} // namespace

BuildOutcome SheetBuilder::Build(std::string_view source, const std::string& sourceName,
                                 const std::string& imageName) {
    BuildOutcome outcome;
    ParseOutcome parsed = PixParser::Parse(source);
    for (const SourceError& e : parsed.errors)
        outcome.errors.push_back(Located(sourceName, e.line, e.message));
    if (!parsed.Ok()) return outcome;

    const ArtSheet& sheet = parsed.sheet;
    const PackedSheet packed = sheet.tileGrid ? TileGridPacker::Pack(sheet) : SheetPacker::Pack(sheet);
    outcome.sheet.png = PngEncoder::Encode(packed.image);
    // An empty result also covers a packed image with no area.
    if (outcome.sheet.png.empty()) {
        outcome.errors.push_back(Located(sourceName, 0, "the PNG encoder failed"));
        return outcome;
    }
    outcome.sheet.atlas = AtlasWriter::Write(sheet, packed, imageName);
    // tileset stays empty for an ordinary sheet, and BuildFiles tells the two kinds apart by that.
    // For an image called coins.png, the name passed on is coins.
    if (sheet.tileGrid)
        outcome.sheet.tileset =
            TilesetWriter::Write(sheet, packed, imageName, std::filesystem::path(imageName).stem().string());
    return outcome;
}

std::vector<std::string> SheetBuilder::BuildFiles(const std::filesystem::path& source,
                                                  const std::filesystem::path& png,
                                                  const std::filesystem::path& atlas,
                                                  const std::optional<std::filesystem::path>& tileset) {
    std::ifstream in(source, std::ios::binary);
    if (!in) return {Located(source.string(), 0, "cannot open the source")};
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return {Located(source.string(), 0, "cannot read the source")};

    BuildOutcome outcome = Build(text.str(), source.string(), png.filename().string());
    if (!outcome.Ok()) return outcome.errors;
    const bool isTileset = !outcome.sheet.tileset.empty();
    // Checked before the first write, so this error leaves existing outputs untouched.
    if (tileset && !isTileset)
        return {Located(source.string(), 0,
                        "a tile set file was asked for, but the source has no 'tileset' line (re-run cmake "
                        "after removing one)")};

    const auto& bytes = outcome.sheet.png;
    std::string error;
    // The || stops at the first failure, so the atlas is not written once the PNG has failed.
    if (!WriteFile(png, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error) ||
        !WriteFile(atlas, outcome.sheet.atlas, error))
        return {error};
    if (isTileset) {
        // The extension is replaced on a copy of the path: out/tiles.png gives out/tiles.tsj.
        std::filesystem::path target =
            tileset ? *tileset : std::filesystem::path(png).replace_extension(".tsj");
        if (!WriteFile(target, outcome.sheet.tileset, error)) return {error};
    }
    return {};
}

} // namespace art
