// hogart: turns one pixel-art source into a PNG sprite sheet and its JSON atlas, plus a Tiled tile set for
// sources marked `tileset`. The build runs it for every assets/**/*.pix; a broken source prints
// file:line: message and fails the build.
#include "tools/art/PixParser.h"
#include "tools/art/PngEncoder.h"
#include "tools/art/SheetBuilder.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// The source's first frame alone, at the sheet's scale and without the atlas's extruded edge: an icon of the
// exact size the source draws.
int WriteFramePng(const std::string& source, const std::string& png) {
    std::ifstream in(source, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        std::cerr << source << ": cannot read\n";
        return 1;
    }
    const art::ParseOutcome parsed = art::PixParser::Parse(text.str());
    for (const auto& e : parsed.errors)
        std::cerr << source << ":" << e.line << ": " << e.message << '\n';
    if (!parsed.Ok()) return 1;
    if (parsed.sheet.frames.empty()) {
        std::cerr << source << ": no frame to write\n";
        return 1;
    }
    const auto bytes = art::PngEncoder::Encode(parsed.sheet.frames.front().pixels.Scaled(parsed.sheet.scale));
    std::ofstream out(png, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (out) return 0;
    std::cerr << png << ": cannot write\n";
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Draws a sprite sheet (PNG and JSON atlas) from a .pix pixel-art source."};
    std::string source;
    std::string png;
    std::string atlas;
    std::string tileset;
    app.add_option("source", source, "the .pix source")->required();
    std::string framePng;
    app.add_option("--png", png, "the PNG to write");
    app.add_option("--json", atlas, "the JSON atlas to write");
    app.add_option("--frame-png", framePng, "instead: write the first frame alone as a PNG (an icon)");
    app.add_option("--tsj", tileset, "the Tiled tile set to write (tile sets only; default: beside the PNG)");
    CLI11_PARSE(app, argc, argv);
    if (!framePng.empty()) return WriteFramePng(source, framePng);
    if (png.empty() || atlas.empty()) {
        std::cerr << "hogart: --png and --json are both needed\n";
        return 2;
    }

    std::optional<std::filesystem::path> tilesetPath;
    if (!tileset.empty()) tilesetPath = tileset;
    const auto errors = art::SheetBuilder::BuildFiles(source, png, atlas, tilesetPath);
    for (const auto& e : errors)
        std::cerr << e << '\n';
    return errors.empty() ? 0 : 1;
}
