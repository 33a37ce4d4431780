/*
 * Turns argv into a filled AppOptions or an exit status. CLI11 stores most options straight into
 * the struct, while the seed, frame count, seconds, window size and screenshot times land in local
 * strings and go through the strict number readers after the parse. Help, version, the manual page
 * and bad input end the run from here with a status; an empty result tells the caller to start the
 * game. The manual page is built from the same CLI::App object, so it depends on the options
 * having been registered first.
 */
#include "AppOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// The longest run the command line asks for: about 190 days of frames. Anything longer is a typo, and a
// count past it would no longer fit the frame counter once turned from seconds.
constexpr std::int64_t MAX_RUN_FRAMES = 1'000'000'000;
// About 16,666,666.7 seconds; a time within this limit, multiplied by 60 again, stays within
// MAX_RUN_FRAMES.
constexpr double MAX_RUN_SECONDS = MAX_RUN_FRAMES / 60.0;

// A whole decimal number that fills the text and fits the type: "12junk", "-1" for unsigned, or a number past
// the type's range give nothing.
template <typename T> std::optional<T> WholeNumber(const std::string& text) {
    // from_chars skips no leading spaces and takes no plus sign, so " 5" and "+5" are refused as
    // well.
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Empty text fails here with invalid_argument, which --size relies on when one half is
    // missing. The test of ptr refuses trailing characters: "12junk" stops after the 2.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Seconds of the run's clock: a finite number from 0 to the longest run, filling the text.
std::optional<double> RunSeconds(const std::string& text) {
    // strtod would skip leading spaces, and for empty text it would leave end at the start, which
    // is also the end, and pass as 0. The cast is needed because isspace is undefined for negative
    // char values.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return std::nullopt;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // strtod reads "nan" and "inf" as numbers and turns "1e999" into infinity. NaN also passes
    // both range comparisons, since each is false for it, so isfinite has to stand beside them.
    if (end != text.c_str() + text.size() || !std::isfinite(value) || value < 0 || value > MAX_RUN_SECONDS)
        return std::nullopt;
    return value;
}

// Gives back the status so that a caller can report and return in one statement.
int BadOption(const std::string& message) {
    std::cerr << "hogfront: " << message << "\n"
              << "Run 'hogfront --help' for the options.\n";
    return 2;
}

// Text for a roff page: backslashes and hyphens escaped, and no line that starts like a request.
std::string Roff(const std::string& text) {
    // Only plain text may go through here: "--data-dir" becomes "\-\-data\-dir", and markup such
    // as \fI would lose its meaning.
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    // \& prints nothing and takes no width, so ".tmj" at the start becomes "\&.tmj" and still
    // reads the same on the page.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
    return out;
}

// The manual page (section 6), from the same table of options as --help.
std::string ManPage(const CLI::App& app) {
    std::ostringstream page;
    // HOGFRONT_VERSION has to be a string literal, since it is joined to its neighbours by the
    // compiler.
    page << ".TH HOGFRONT 6 \"\" \"Hogfront " HOGFRONT_VERSION "\" \"Games\"\n"
         << ".SH NAME\nhogfront \\- a 2D side\\-scrolling action platformer\n"
         << ".SH SYNOPSIS\n.B hogfront\n[\\fIOPTIONS\\fR] [\\fIMAP.tmj\\fR]\n"
         << ".SH DESCRIPTION\n"
         << "Three unlikely heroes against an invading army of pigs in uniform. Without options the game "
            "opens its window and the main menu. F11 or Alt+Enter toggles fullscreen.\n"
         << ".SH OPTIONS\n";
    for (const CLI::Option* option : app.get_options()) {
        if (option->get_group().empty()) continue; // hidden
        // The second argument asks for all the names of an option, joined by commas, instead of
        // just one.
        std::string names = option->get_name(false, true);
        // The map argument already stands in the synopsis; this list is for named options.
        if (option->get_positional()) continue;
        page << ".TP\n.B " << Roff(names);
        // Flags take no value and have a type size of 0, so no placeholder is printed after them.
        if (option->get_type_size_max() > 0) {
            std::string type = option->get_type_name();
            // CLI11 appends the description of a check after a colon, so a ranged number such as
            // "INT:..." is cut to "INT". Without a colon, find gives npos and the whole name
            // stays.
            type = type.substr(0, type.find(':'));
            if (!type.empty()) page << " \\fI" << Roff(type) << "\\fR";
        }
        page << "\n" << Roff(option->get_description()) << "\n";
    }
    // These sections are written by hand because the option table knows nothing of them.
    page << ".SH ENVIRONMENT\n.TP\n.B HOGFRONT_DATA\n"
         << Roff("The resource root, when --assets is not given.") << "\n"
         << ".SH FILES\n"
         << Roff("Saves and settings live in the user's data folder (on Linux "
                 "~/.local/share/Hogfront/Hogfront/). The resources are found next to the binary, in "
                 "../share/hogfront beside it, or where the game was installed.")
         << "\n";
    return page.str();
}

} // namespace

// CLI11 keeps references to the variables bound below, so the local strings and flags must live
// until the parse is over. When a status is returned, `o` may already be partly filled.
std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& o) {
    CLI::App app{"Hogfront: a 2D side-scrolling action platformer.", "hogfront"};
    app.set_version_flag("--version", "hogfront " HOGFRONT_VERSION, "Print the version and exit");
    app.add_flag("--headless", o.headless, "Run without window or sound device, as fast as possible");
    app.add_option(
        "--data-dir", o.dataDir,
        "Where saves and settings live (default: the user's data folder; a fresh temporary folder, "
        "removed at exit, in a headless run or with --level)");
    app.add_option("--assets", o.assetsDir,
                   "The resource root (default: $HOGFRONT_DATA, else the assets folder next to the binary, "
                   "else the installed one)");
    // The numbers are read here rather than by the parser, which takes "nan", "1e40" or a count past the
    // type's range and leaves a run that never ends.
    std::string seed, frames, seconds;
    // A string still empty after the parse counts as not given, which leaves the default in
    // AppOptions: seed 1, and no limit on frames or seconds.
    app.add_option("--seed", seed, "Seed of the random generators");
    app.add_option("--frames", frames, "Run this many frames, then quit");
    app.add_option("--seconds", seconds,
                   "Run this many seconds of frames (60 a second, whatever the time scale)");
    app.add_option("--scene", o.scene,
                   "Replace the first scene the start scene loads by this one (the start scene still runs)");
    app.add_option("--log", o.logFile, "Also write the log to this file");
    app.add_option("--input", o.inputScript,
                   "Play this input script (one timed event a line) from the first frame")
        ->check(CLI::ExistingFile);
    std::string size;
    app.add_option("--size", size,
                   "Window size, or the screen size of a headless run, as WxH (default 1280x720)");
    app.add_option("--audio-log", o.audioLog,
                   "Write one line per sound or track started (frame, channel, name, "
                   "volume, pitch)");
    app.add_option("--record-audio", o.recordAudio, "Write a headless run's sound mix to this WAV file");
    app.add_option("--marks-log", o.marksLog,
                   "Write one line per mark an input script can wait for (frame, mark such as "
                   "level:level-forest-2, the status line)");
    app.add_option("--screenshot", o.screenshot, "Save the run's last frame as a PNG");
    // A vector lets the option be repeated; the entries stay as raw text until the loop after the
    // parse splits them.
    std::vector<std::string> shotsAt;
    app.add_option(
        "--screenshot-at", shotsAt,
        "SECONDS:FILE: save the frame at that time of the run's clock (as in input scripts); repeatable");
    app.add_option(
        "--level", o.level,
        "Start this level (a descriptor name, like level-forest-1) with a new record; the player's "
        "saves are left alone unless --data-dir is given");
    app.add_option("--hero", o.hero,
                   "The hero the first choice of hero opens on (Gorvan, Marvik, Drubek), as after a level "
                   "played with him; with --level, playthroughs recorded for the whole-game flow")
        ->check(CLI::IsMember({"Gorvan", "Marvik", "Drubek"}));
    app.add_option("--slot", o.slot, "The save slot --level uses (default 0)")->check(CLI::Range(0, 99));
    // The slot is an optional, so slot 0 can be told apart from no request at all.
    app.add_option("--new-game", o.newGameSlot, "Start a new game in this save slot")
        ->check(CLI::Range(0, 99));
    app.add_option("--continue", o.continueSlot, "Continue the game saved in this slot")
        ->check(CLI::Range(0, 99));
    app.add_option("--until", o.until, "End the run early: completed, dead or scene:NAME")
        ->check([](const std::string& v) {
            // "scene:" has 6 characters, so a size above 6 demands at least one character of a
            // name.
            bool ok = v == "completed" || v == "dead" || (v.rfind("scene:", 0) == 0 && v.size() > 6);
            // For CLI11 an empty string from a check means the value is accepted; other text is
            // the error message.
            return ok ? std::string() : std::string("wants completed, dead or scene:NAME");
        });
    app.add_option("--lang", o.language,
                   "Play in this language for this run only (English, Russian, Ukrainian)")
        ->check(CLI::IsMember({"English", "Russian", "Ukrainian"}));
    // A name without dashes makes this a positional argument.
    auto* map = app.add_option("map", o.mapFile,
                               "A map file (.tmj) to play as a level with a temporary record, from anywhere; "
                               "its tile sets are the game's")
                    ->check(CLI::ExistingFile);
    // Both choose the level to start, so only one may be given. get_option throws for an unknown
    // name, so --level must be registered before this line.
    map->excludes(app.get_option("--level"));
    bool fullscreen = false, window = false;
    auto* full = app.add_flag("--fullscreen", fullscreen, "Start in fullscreen for this run");
    app.add_flag("--window", window, "Start in a window for this run")->excludes(full);
    app.add_option(
           "--renderer", o.renderer,
           "Which renderer draws the window for this run: auto (the graphics card's, unless its driver "
           "draws in software), gpu or software")
        ->check(CLI::IsMember({"auto", "gpu", "software"}));
    std::string manFile;
    // The empty group hides the option from --help and makes ManPage skip it.
    app.add_option("--write-man", manFile)->group(""); // the build writes the manual page with it
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // The help and version exceptions derive from ParseError, so their handlers must come
        // first; otherwise --help would end as a bad option with status 2.
        std::cout << app.help();
        return 0;
    } catch (const CLI::CallForVersion& e) {
        std::cout << e.what() << "\n";
        return 0;
    } catch (const CLI::ParseError& e) {
        return BadOption(e.what());
    }
    if (!manFile.empty()) {
        std::ofstream out(manFile);
        out << ManPage(app);
        // A file that could not be opened leaves the stream failed, the write does nothing, and
        // the status is 1.
        if (out) return 0;
        std::cerr << "hogfront: cannot write " << manFile << "\n";
        return 1;
    }
    // With neither flag the optional stays empty. The two exclude each other, so `fullscreen`
    // alone carries the answer: --window stores false.
    if (fullscreen || window) o.fullscreen = fullscreen;
    // The comparison is exact, so "cave.TMJ" is refused.
    if (!o.mapFile.empty() && std::filesystem::path(o.mapFile).extension() != ".tmj")
        return BadOption(o.mapFile + " is not a map (a .tmj file)");
    if (!seed.empty()) {
        auto value = WholeNumber<std::uint64_t>(seed);
        if (!value) return BadOption("--seed wants a whole number from 0 to 18446744073709551615");
        o.seed = *value;
    }
    if (!frames.empty()) {
        auto value = WholeNumber<std::int64_t>(frames);
        // 0 is accepted and means a run of no frames, unlike a missing option, which sets no
        // limit.
        if (!value || *value < 0 || *value > MAX_RUN_FRAMES)
            return BadOption("--frames wants a whole number from 0 to " + std::to_string(MAX_RUN_FRAMES));
        o.frames = *value;
    }
    if (!seconds.empty()) {
        auto value = RunSeconds(seconds);
        if (!value)
            return BadOption("--seconds wants a number from 0 to " +
                             std::to_string(static_cast<std::int64_t>(MAX_RUN_SECONDS)));
        o.seconds = *value;
    }
    for (auto& entry : shotsAt) {
        size_t colon = entry.find(':');
        // "2.5:menu.png" splits at index 3 into 2.5 and "menu.png". Only the first colon counts,
        // so the file name may hold more. Without a colon the time text is empty and RunSeconds
        // refuses it.
        auto time = RunSeconds(entry.substr(0, colon == std::string::npos ? 0 : colon));
        // The time is tested first, so colon + 1 is not computed from npos, where it would wrap to
        // 0. "2.5:" fails the second test, as 4 >= 4.
        if (!time || colon + 1 >= entry.size())
            return BadOption("--screenshot-at wants SECONDS:FILE, like 2.5:menu.png");
        o.screenshotsAt.emplace_back(*time, entry.substr(colon + 1));
    }
    if (!size.empty()) {
        // "1280x720" splits at index 4 into 1280 and 720. Without an x both halves are empty and
        // refused, and "64x64x64" fails because "64x64" is no whole number.
        size_t x = size.find_first_of("xX");
        auto w = WholeNumber<int>(size.substr(0, x == std::string::npos ? 0 : x));
        auto h = WholeNumber<int>(x == std::string::npos ? std::string() : size.substr(x + 1));
        if (!w || !h || *w < 64 || *h < 64 || *w > 16384 || *h > 16384)
            return BadOption("--size wants WxH from 64x64 to 16384x16384, like 1280x720");
        o.width = *w;
        o.height = *h;
    }
    return std::nullopt;
}
