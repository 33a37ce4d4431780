// hogsound: synthesizes one sound effect (.sfx -> .wav) or one piece of music (.song -> .ogg).
#include "tools/sound/SoundCompiler.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{
        "Synthesizes a sound effect (.sfx to 16-bit mono WAV) or music (.song to stereo Ogg Vorbis)"};
    std::string source;
    std::string output;
    app.add_option("source", source, "the .sfx or .song file")->required();
    app.add_option("output", output, "the .wav or .ogg file to write")->required();
    CLI11_PARSE(app, argc, argv);
    return hogsound::CompileSoundFile(source, output, std::cerr);
}
