// hogart: turns one pixel-art source into a PNG sprite sheet and its JSON atlas, plus a Tiled tile set for
// sources marked `tileset`. The build runs it for every assets/**/*.pix; a broken source prints
// file:line: message and fails the build.
#include "tools/art/SheetBuilder.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"Draws a sprite sheet (PNG and JSON atlas) from a .pix pixel-art source."};
    std::string source;
    std::string png;
    std::string atlas;
    std::string tileset;
    app.add_option("source", source, "the .pix source")->required();
    app.add_option("--png", png, "the PNG to write")->required();
    app.add_option("--json", atlas, "the JSON atlas to write")->required();
    app.add_option("--tsj", tileset, "the Tiled tile set to write (tile sets only; default: beside the PNG)");
    CLI11_PARSE(app, argc, argv);

    std::optional<std::filesystem::path> tilesetPath;
    if (!tileset.empty()) tilesetPath = tileset;
    const auto errors = art::SheetBuilder::BuildFiles(source, png, atlas, tilesetPath);
    for (const auto& e : errors)
        std::cerr << e << '\n';
    return errors.empty() ? 0 : 1;
}
