// hogart: turns one pixel-art source into a PNG sprite sheet and its JSON atlas. The build runs it for every
// assets/**/*.pix; a broken source prints file:line: message and fails the build.
#include "tools/art/SheetBuilder.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"Draws a sprite sheet (PNG and JSON atlas) from a .pix pixel-art source."};
    std::string source;
    std::string png;
    std::string atlas;
    app.add_option("source", source, "the .pix source")->required();
    app.add_option("--png", png, "the PNG to write")->required();
    app.add_option("--json", atlas, "the JSON atlas to write")->required();
    CLI11_PARSE(app, argc, argv);

    const auto errors = art::SheetBuilder::BuildFiles(source, png, atlas);
    for (const auto& e : errors)
        std::cerr << e << '\n';
    return errors.empty() ? 0 : 1;
}
