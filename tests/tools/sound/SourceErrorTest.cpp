// A broken source must stop the build at the line that is wrong, never produce a clip.
#include "tools/sound/SourceError.h"
#include "tools/sound/EffectParser.h"
#include "tools/sound/SongParser.h"
#include "tools/sound/SoundCompiler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Holds bare pointers, so the strings behind them must outlive the struct. The message is a
// fragment to look for, not the full error text.
struct BrokenSource {
    const char* text;
    int line; // 0: the file as a whole
    const char* message;
};

// Runs one source through the song or effect parser and checks three things about the SourceError:
// its line number, the file and line at the start of the text, and the message fragment. Another
// exception type is not caught here and fails the test by itself.
void ExpectRejected(const BrokenSource& source, bool song) {
    // Prints the source text with a failure, since the cases in a table share the same assertion
    // lines.
    SCOPED_TRACE(source.text);
    try {
        if (song)
            hogsound::ParseSong(source.text, "broken.song");
        else
            hogsound::ParseEffect(source.text, "broken.sfx");
        // Reached only when the parser returned without throwing.
        ADD_FAILURE() << "accepted";
    } catch (const hogsound::SourceError& error) {
        EXPECT_EQ(error.Line(), source.line);
        std::string what = error.what();
        std::string where = std::string(song ? "broken.song" : "broken.sfx") +
                            (source.line > 0 ? ":" + std::to_string(source.line) : "") + ": ";
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(what.rfind(where, 0), 0u) << what;
        EXPECT_NE(what.find(source.message), std::string::npos) << what;
    }
}

TEST(SourceErrors, BrokenEffectsAreRejectedWithTheirLine) {
    const BrokenSource cases[] = {
        {"volume 0.5\nlayr\n", 2, "unknown key 'layr'"},
        {"# a comment\nwave sine\n", 2, "needs a 'layer' first"},
        {"layer\nwave piano\n", 2, "unknown wave 'piano'"},
        {"layer\n\nfreq 4x0\n", 3, "'4x0' is not a number"},
        {"layer\nduty 1.5\n", 2, "outside 0.01..0.99"},
        {"layer\nvibrato 3\n", 2, "takes 2 value(s), got 1"},
        {"layer\nlowpass 300 swep 2\n", 2, "no option 'swep'"},
        {"layer\nlowpass 300 sweep\n", 2, "'sweep' is missing its value"},
        {"layer\nwave sine\nlayer\nsustain 0\ndecay 0\n", 3, "layer has no length"},
        {"volume 0.5\nnormalize 0.8\nlayer\n", 2, "exclude each other"},
        {"volume 0.5\n# nothing else\n", 0, "no layer"},
    };
    for (const auto& source : cases)
        ExpectRejected(source, false);
}

const char* SONG_HEAD = "instrument lead\n"    // 1
                        "  wave square\n"      // 2
                        "end\n"                // 3
                        "channel lead lead\n"; // 4

TEST(SourceErrors, BrokenSongsAreRejectedWithTheirLine) {
    std::string head = SONG_HEAD;
    std::string pattern = "pattern A\n  lead C4 . E4 -\nend\n"; // lines 5 to 7
    std::string cases[][3] = {
        {head + "tempi 120\n", "5", "unknown key 'tempi'"},
        {head + "duty 0.3\n", "5", "belongs inside an 'instrument' block"},
        {"instrument pad\n  wave saw\n", "1", "block has no 'end'"},
        {"instrument pad\n  wave saw\ninstrument bass\nend\n", "1", "not closed with 'end' before line 3"},
        {"instrument pad\n  colour blue\nend\n", "2", "unknown instrument key 'colour'"},
        {head + "channel bass bass\n", "5", "unknown instrument 'bass'"},
        {head + "pattern A\n  lead C4 H4 . .\nend\n", "6", "'H4' is not a step"},
        {head + "pattern A\n  drums x . . .\nend\n", "6", "unknown channel 'drums'"},
        {head + "channel bass lead\npattern A\n  lead C4 . . .\n  bass C2 .\nend\n", "6",
         "channel 'bass' has 2 steps but 'lead' has 4"},
        {head + "pattern A\nend\norder A\n", "5", "pattern 'A' has no steps"},
        {head + pattern + "order A B\n", "8", "unknown pattern 'B'"},
        {head + pattern + pattern + "order A\n", "8", "pattern 'A' is defined twice"},
        {head + "end\n", "5", "'end' without"},
        {head + pattern + "loop maybe\norder A\n", "8", "'maybe' is not yes or no"},
        {head + pattern, "0", "no 'order'"},
        {head + pattern + "order A*0\n", "8", "'*0' is not a repeat count"},
        {head + pattern + "order A*x\n", "8", "'*x' is not a repeat count"},
        {head + pattern + "order A+A\n", "8", "channel 'lead' is played by two of these patterns"},
        {head + "channel bass lead\n" +
             "pattern A\n  lead C4 .\nend\npattern B\n  bass C2 . . .\nend\norder A+B\n",
         "12", "pattern 'B' has 4 steps, the others 2"},
    };
    for (const auto& entry : cases) {
        // The pointers stay valid because the table outlives the loop, which visits its strings by
        // reference.
        BrokenSource source{entry[0].c_str(), std::stoi(entry[1]), entry[2].c_str()};
        ExpectRejected(source, true);
    }
}

// Gives a test its own folder under the system's temporary directory, named after the test so that
// tests of this fixture do not share files.
class SoundCompilerFiles : public testing::Test {
protected:
    std::filesystem::path folder;

    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("hogsound-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was cut short never reached TearDown, so its leftovers are cleared before the
        // folder is made.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path Write(const std::string& name, const std::string& text) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the compiler opens it.
        std::ofstream(folder / name) << text;
        return folder / name;
    }
};

TEST_F(SoundCompilerFiles, MalformedSourceFailsWithFileAndLineAndWritesNothing) {
    auto source = Write("bad.sfx", "layer\nwave sine\nfreq high\n");
    auto output = folder / "out" / "bad.wav";
    std::ostringstream errors;
    EXPECT_EQ(hogsound::CompileSoundFile(source, output, errors), 1);
    // Compares the whole text, so a second message or a missing newline fails too.
    EXPECT_EQ(errors.str(), source.string() + ":3: 'high' is not a number\n");
    EXPECT_FALSE(std::filesystem::exists(output));
}

TEST_F(SoundCompilerFiles, MissingOrUnknownSourceFailsNamingTheFile) {
    std::ostringstream errors;
    EXPECT_EQ(hogsound::CompileSoundFile(folder / "none.song", folder / "none.ogg", errors), 1);
    EXPECT_NE(errors.str().find((folder / "none.song").string() + ": cannot open"), std::string::npos);
    auto other = Write("tune.mid", "layer\n");
    // Empties the stream so that the next search cannot match the text of the first failure.
    errors.str("");
    EXPECT_EQ(hogsound::CompileSoundFile(other, folder / "tune.wav", errors), 1);
    EXPECT_NE(errors.str().find("unknown source kind"), std::string::npos);
}

TEST_F(SoundCompilerFiles, GoodSourcesBecomeClipsInNewFolders) {
    auto effect = Write("blip.sfx", "volume 0.5\nlayer\nwave sine\nsustain 0.1\n");
    auto song = Write("tune.song", "volume 0.4\n" + std::string(SONG_HEAD) +
                                       "pattern A\n  lead C4 . E4 -\nend\norder A\n");
    std::ostringstream errors;
    // Neither "a/b" nor "c" exists yet, so the compiler has to create the folders itself.
    EXPECT_EQ(hogsound::CompileSoundFile(effect, folder / "a" / "b" / "blip.wav", errors), 0);
    EXPECT_EQ(hogsound::CompileSoundFile(song, folder / "c" / "tune.ogg", errors), 0);
    EXPECT_EQ(errors.str(), "");
    EXPECT_GT(std::filesystem::file_size(folder / "a" / "b" / "blip.wav"), 44u);
    EXPECT_GT(std::filesystem::file_size(folder / "c" / "tune.ogg"), 100u);
    // No ".tmp" file may stay beside the finished song.
    EXPECT_FALSE(std::filesystem::exists(folder / "c" / "tune.ogg.tmp"));
}

} // namespace
