/*
 * Turns one source file into one encoded clip on disk. The extension picks the path: text is
 * parsed, rendered to float samples, checked for level and encoded in memory, and the bytes are
 * written only once all of that has succeeded. Failures travel up as exceptions to a single
 * handler, which turns them into a message and a return value of 1. The two build functions touch
 * no files themselves, so they work on text from anywhere.
 */
#include "tools/sound/SoundCompiler.h"

#include "tools/sound/EffectParser.h"
#include "tools/sound/EffectSynth.h"
#include "tools/sound/Mixdown.h"
#include "tools/sound/OggWriter.h"
#include "tools/sound/SongParser.h"
#include "tools/sound/SongSynth.h"
#include "tools/sound/SourceError.h"
#include "tools/sound/WavWriter.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace hogsound {

namespace {

// A hot clip is reported but still built. A peak of 0.95 passes silently, 0.97 leaves no headroom
// and 1.2 clips.
void WarnAboutPeak(double peak, const std::string& fileName, std::ostream& warnings) {
    if (peak <= PEAK_WARNING) return;
    warnings << fileName << ": warning: peak " << peak << (peak > 1.0 ? " clips" : " leaves no headroom")
             << "; lower its volume\n";
}

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SourceError(path.string(), 0, "cannot open the file");
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail state of the string stream, not the bad state of the input, so
    // it comes back as an empty string for the parser to judge.
    if (in.bad()) throw SourceError(path.string(), 0, "cannot read the file");
    return text.str();
}

// Through a temporary file, so that an interrupted build never leaves half a clip that looks up to date.
void WriteWhole(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushing pushes buffered bytes out now, so a full disk shows up in the test below and
        // the rename is not reached.
        out.flush();
        if (!out) throw SourceError(path.string(), 0, "cannot write the file");
    }
    // The inner scope has closed the stream by now; Windows would refuse to rename a file still
    // open for writing.
    std::filesystem::rename(temporary, path);
}

} // namespace

std::vector<uint8_t> BuildEffectWav(std::string_view text, const std::string& fileName,
                                    std::ostream& warnings) {
    std::vector<float> samples = RenderEffect(ParseEffect(text, fileName));
    WarnAboutPeak(Peak(samples), fileName, warnings);
    return EncodeWav(samples, 1, SAMPLE_RATE);
}

std::vector<uint8_t> BuildSongOgg(std::string_view text, const std::string& fileName,
                                  std::ostream& warnings) {
    StereoSamples samples = RenderSong(ParseSong(text, fileName));
    WarnAboutPeak(std::max(Peak(samples.left), Peak(samples.right)), fileName, warnings);
    return EncodeOggVorbis(samples, SAMPLE_RATE, MUSIC_QUALITY);
}

int CompileSoundFile(const std::filesystem::path& source, const std::filesystem::path& output,
                     std::ostream& errors) {
    try {
        std::string extension = source.extension().string();
        if (extension != ".sfx" && extension != ".song")
            throw SourceError(source.string(), 0, "unknown source kind (expected .sfx or .song)");
        std::string text = ReadWhole(source);
        // Warnings share the error stream, so text there does not mean failure; the return value
        // decides.
        std::vector<uint8_t> bytes = extension == ".sfx" ? BuildEffectWav(text, source.string(), errors)
                                                         : BuildSongOgg(text, source.string(), errors);
        WriteWhole(output, bytes);
        return 0;
    } catch (const std::exception& error) {
        // SourceError carries its location already; file system and encoder errors name the output.
        if (dynamic_cast<const SourceError*>(&error))
            errors << error.what() << "\n";
        else
            errors << output.string() << ": " << error.what() << "\n";
        return 1;
    }
}

} // namespace hogsound
