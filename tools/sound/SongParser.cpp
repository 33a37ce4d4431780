/*
 * Turns the text of a song into a Song, failing at the line that breaks a rule. SongReader walks
 * the lines once: an instrument or pattern block is consumed up to its 'end', a channel must name
 * an instrument already read, and a pattern line a channel already declared. Order entries are
 * only collected on the way and resolved after the last line, so they may name patterns defined
 * further down. Items refer to each other by index, which stays right because the lists are only
 * appended to.
 */
#include "tools/sound/SongParser.h"

#include "tools/sound/InstrumentKeys.h"
#include "tools/sound/NoteName.h"
#include "tools/sound/SourceReader.h"

#include <algorithm>

namespace hogsound {

namespace {

constexpr double MAX_SONG_SECONDS = 600.0;

// One entry of an 'order' line, kept as a place in the source so that a failure found later still
// points at the right line. The pointer is good as long as the reader keeps its lines.
struct PendingOrder {
    const SourceLine* line;
    size_t index;
};

class SongReader {
public:
    SongReader(std::string_view text, const std::string& fileName) : reader(fileName, text) {}

    // Works once per reader, since the finished song is moved out at the end.
    Song Read() {
        const auto& lines = reader.Lines();
        for (size_t i = 0; i < lines.size(); ++i) {
            const SourceLine& line = lines[i];
            const std::string& key = line.Key();
            if (key == "instrument") {
                // The block reader returns the index of its 'end' line and the loop's ++i steps
                // past it, so this loop only meets an 'end' that closes nothing.
                i = ReadInstrument(i);
            } else if (key == "pattern") {
                i = ReadPattern(i);
            } else if (key == "channel") {
                ReadChannel(line);
            } else if (key == "order") {
                reader.ExpectValues(line, 1, 1000);
                for (size_t t = 1; t < line.tokens.size(); ++t)
                    orderNames.push_back({&line, t});
            } else if (key == "end") {
                reader.Fail(line, "'end' without an 'instrument' or 'pattern' to close");
            } else {
                ReadSongKey(line);
            }
        }
        ResolveOrder();
        return std::move(song);
    }

private:
    SourceReader reader;
    Song song;
    std::vector<PendingOrder> orderNames;
    // A song volume of 1.0 may be the default or written out, so the value alone cannot show a
    // clash with 'normalize'. The optional normalize needs no such flag.
    bool volumeGiven = false;

    void ReadSongKey(const SourceLine& line) {
        const std::string& key = line.Key();
        if (key == "tempo") {
            reader.ExpectValues(line, 1, 1);
            song.tempo = reader.Number(line, 1, 10.0, 1000.0);
        } else if (key == "steps_per_beat") {
            reader.ExpectValues(line, 1, 1);
            song.stepsPerBeat = reader.Integer(line, 1, 1, 16);
        } else if (key == "swing") {
            reader.ExpectValues(line, 1, 1);
            song.swing = reader.Number(line, 1, 0.0, 0.75);
        } else if (key == "volume") {
            reader.ExpectValues(line, 1, 1);
            if (song.normalize) reader.Fail(line, "'volume' and 'normalize' exclude each other");
            song.volume = reader.Number(line, 1, 0.0, 4.0);
            volumeGiven = true;
        } else if (key == "normalize") {
            reader.ExpectValues(line, 1, 1);
            if (volumeGiven) reader.Fail(line, "'volume' and 'normalize' exclude each other");
            song.normalize = reader.Number(line, 1, 0.01, 1.0);
        } else if (key == "loop") {
            reader.ExpectValues(line, 1, 1);
            song.loop = reader.Flag(line, 1);
        } else if (key == "seed") {
            reader.ExpectValues(line, 1, 1);
            // The upper limit of 2^30 fits an int, and the lower limit of 0 keeps the cast to
            // unsigned from wrapping.
            song.seed = static_cast<uint64_t>(reader.Integer(line, 1, 0, 1 << 30));
        } else if (key == "echo") {
            reader.ExpectValues(line, 2, 2);
            song.echoSteps = reader.Number(line, 1, 0.01, 64.0);
            song.echoFeedback = reader.Number(line, 2, 0.0, 0.9);
        } else if (IsInstrumentKey(key)) {
            reader.Fail(line, "'" + key + "' belongs inside an 'instrument' block");
        } else {
            reader.Fail(line, "unknown key '" + key + "'");
        }
    }

    std::string BlockName(const SourceLine& line) const {
        reader.ExpectValues(line, 1, 1);
        return line.tokens[1];
    }

    // Returns the index of the block's 'end' line.
    size_t BlockEnd(size_t start) const {
        // Blocks do not nest, so meeting another 'instrument' or 'pattern' first means the 'end'
        // was forgotten. The failure is put on the line that opened the block, where the mistake
        // is easier to find.
        const auto& lines = reader.Lines();
        for (size_t i = start + 1; i < lines.size(); ++i) {
            const std::string& key = lines[i].Key();
            if (key == "end") return i;
            if (key == "instrument" || key == "pattern")
                reader.Fail(lines[start], "'" + lines[start].Key() +
                                              "' block is not closed with 'end' before line " +
                                              std::to_string(lines[i].number));
        }
        reader.Fail(lines[start], "'" + lines[start].Key() + "' block has no 'end'");
    }

    // Starts from the defaults of Instrument and lets each line change them, so a key left out
    // keeps its default. The instrument joins the song only once its whole block has been read.
    size_t ReadInstrument(size_t start) {
        const auto& lines = reader.Lines();
        Instrument instrument;
        instrument.name = BlockName(lines[start]);
        if (FindInstrument(instrument.name))
            reader.Fail(lines[start], "instrument '" + instrument.name + "' is defined twice");
        size_t end = BlockEnd(start);
        for (size_t i = start + 1; i < end; ++i) {
            ReadInstrumentKey(reader, lines[i], instrument);
        }
        reader.ExpectValues(lines[end], 0, 0);
        song.instruments.push_back(std::move(instrument));
        return end;
    }

    void ReadChannel(const SourceLine& line) {
        if (line.tokens.size() < 3) reader.Fail(line, "'channel' needs a name and an instrument");
        Channel channel;
        channel.name = line.tokens[1];
        if (FindChannel(channel.name)) reader.Fail(line, "channel '" + channel.name + "' is defined twice");
        // Looked up at once rather than at the end, so the instrument has to stand above the
        // channel in the source.
        auto instrument = FindInstrument(line.tokens[2]);
        if (!instrument) reader.Fail(line, "unknown instrument '" + line.tokens[2] + "'");
        channel.instrument = *instrument;
        auto options = reader.Options(line, 3, {"volume", "pan", "echo"});
        if (options.count("volume")) channel.volume = reader.Number(line, options["volume"], 0.0, 4.0);
        if (options.count("pan")) channel.pan = reader.Number(line, options["pan"], -1.0, 1.0);
        if (options.count("echo")) channel.echo = reader.Number(line, options["echo"], 0.0, 1.0);
        song.channels.push_back(channel);
    }

    // Reads one token of a pattern line. An 'x' becomes Play without notes, which is how it
    // differs from a named note or chord.
    Step ReadStep(const SourceLine& line, const std::string& token) const {
        if (token == ".") return {StepKind::Hold, {}};
        if (token == "-") return {StepKind::Release, {}};
        if (token == "x") return {StepKind::Play, {}};
        Step step{StepKind::Play, {}};
        size_t pos = 0;
        // The <= lets an empty last piece through to be refused: 'C4+' ends with pos 3 at size 3
        // and fails on the empty name. 'C4+E4' gives 60 and 64, then pos is 6, past size 5, and
        // the loop ends.
        while (pos <= token.size()) {
            size_t plus = token.find('+', pos);
            if (plus == std::string::npos) plus = token.size();
            auto note = ParseNoteName(std::string_view(token).substr(pos, plus - pos));
            if (!note)
                reader.Fail(line, "'" + token +
                                      "' is not a step (a note such as C4, F#3 or Bb2, a chord such as "
                                      "C4+E4+G4, x, . or -)");
            step.notes.push_back(*note);
            pos = plus + 1;
        }
        return step;
    }

    size_t ReadPattern(size_t start) {
        const auto& lines = reader.Lines();
        Pattern pattern;
        pattern.name = BlockName(lines[start]);
        if (FindPattern(pattern.name))
            reader.Fail(lines[start], "pattern '" + pattern.name + "' is defined twice");
        // Sized to the channels known so far; ResolveOrder widens it for those declared later.
        pattern.channels.resize(song.channels.size());
        size_t end = BlockEnd(start);
        for (size_t i = start + 1; i < end; ++i) {
            const SourceLine& line = lines[i];
            auto channel = FindChannel(line.Key());
            if (!channel) reader.Fail(line, "unknown channel '" + line.Key() + "'");
            for (size_t t = 1; t < line.tokens.size(); ++t) {
                if (line.tokens[t] == "|") continue; // bar lines are for the reader
                // Steps are appended, so a channel may be continued on further lines of the block:
                // two lines of 16 steps make 32.
                pattern.channels[*channel].push_back(ReadStep(line, line.tokens[t]));
            }
        }
        reader.ExpectValues(lines[end], 0, 0);
        CheckPatternLength(lines[start], pattern);
        song.patterns.push_back(std::move(pattern));
        return end;
    }

    // The first channel with steps sets the pattern's length and the others must match it. A
    // channel without steps is skipped, as it just holds. At least one step is required, so no
    // stored pattern has a length of 0, and LayeredPattern can use 0 to mean that no part has been
    // laid yet.
    void CheckPatternLength(const SourceLine& line, Pattern& pattern) const {
        const Channel* first = nullptr;
        for (size_t c = 0; c < pattern.channels.size(); ++c) {
            size_t steps = pattern.channels[c].size();
            if (steps == 0) continue;
            if (!first) {
                first = &song.channels[c];
                pattern.steps = steps;
            } else if (steps != pattern.steps) {
                reader.Fail(line, "pattern '" + pattern.name + "': channel '" + song.channels[c].name +
                                      "' has " + std::to_string(steps) + " steps but '" + first->name +
                                      "' has " + std::to_string(pattern.steps));
            }
        }
        if (!first) reader.Fail(line, "pattern '" + pattern.name + "' has no steps");
    }

    // Runs after the last line, when all patterns and channels are known. The resize has to come
    // first, because LayeredPattern indexes the channels of its parts and of the song alike.
    void ResolveOrder() {
        // A pattern written before a channel was declared simply holds that channel.
        for (Pattern& pattern : song.patterns)
            pattern.channels.resize(song.channels.size());
        if (orderNames.empty()) reader.FailFile("no 'order': the song needs a list of patterns to play");
        for (const PendingOrder& entry : orderNames) {
            std::string token = entry.line->tokens[entry.index];
            int repeats = 1;
            // 'verse*2' splits into the name 'verse' and the count '2'; without a star the pattern
            // plays once.
            size_t star = token.find('*');
            if (star != std::string::npos) {
                repeats = RepeatCount(*entry.line, token.substr(star + 1));
                token = token.substr(0, star);
            }
            size_t pattern = token.find('+') == std::string::npos ? NamedPattern(*entry.line, token)
                                                                  : LayeredPattern(*entry.line, token);
            // Repeats add the same index again, so the pattern itself is stored once.
            for (int i = 0; i < repeats; ++i)
                song.order.push_back(pattern);
        }
        // At tempo 120 with 4 steps per beat a step lasts 0.125 seconds, so the limit is 4800
        // steps.
        if (song.TotalSteps() * song.StepSeconds() > MAX_SONG_SECONDS)
            reader.Fail(*orderNames.front().line, "the song is longer than 600 seconds");
    }

    int RepeatCount(const SourceLine& line, const std::string& count) const {
        // The order of the tests matters: stoi is reached only with one to three digits, so it can
        // neither throw nor overflow. Counts from 1 to 999 pass.
        if (count.empty() || count.size() > 3 ||
            !std::all_of(count.begin(), count.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
            std::stoi(count) < 1)
            reader.Fail(line, "'*" + count + "' is not a repeat count (write verse*2)");
        return std::stoi(count);
    }

    size_t NamedPattern(const SourceLine& line, const std::string& name) const {
        auto pattern = FindPattern(name);
        if (!pattern) reader.Fail(line, "unknown pattern '" + name + "'");
        return *pattern;
    }

    // "melody+drums" plays patterns together, so a drum groove is written once and laid under many tunes.
    size_t LayeredPattern(const SourceLine& line, const std::string& token) {
        // The layered pattern is stored under its whole token, so a second 'melody+drums' finds
        // the first one instead of building it again.
        if (auto known = FindPattern(token)) return *known;
        Pattern layered;
        layered.name = token;
        layered.channels.resize(song.channels.size());
        size_t pos = 0;
        // As in ReadStep, the <= makes a trailing '+' fail, here as an unknown pattern with an
        // empty name.
        while (pos <= token.size()) {
            size_t plus = std::min(token.find('+', pos), token.size());
            // The reference stays valid because the loop adds nothing to song.patterns; the new
            // pattern is pushed only after it.
            const Pattern& part = song.patterns[NamedPattern(line, token.substr(pos, plus - pos))];
            if (layered.steps != 0 && part.steps != layered.steps)
                reader.Fail(line, "'" + token + "': pattern '" + part.name + "' has " +
                                      std::to_string(part.steps) + " steps, the others " +
                                      std::to_string(layered.steps));
            layered.steps = part.steps;
            for (size_t c = 0; c < part.channels.size(); ++c) {
                // Channels that a part leaves empty are free for another part to fill, but two
                // parts may not both play the same one.
                if (part.channels[c].empty()) continue;
                if (!layered.channels[c].empty())
                    reader.Fail(line, "'" + token + "': channel '" + song.channels[c].name +
                                          "' is played by two of these patterns");
                layered.channels[c] = part.channels[c];
            }
            pos = plus + 1;
        }
        song.patterns.push_back(std::move(layered));
        return song.patterns.size() - 1;
    }

    // Returns an index rather than a pointer, since the vectors grow while parsing and would leave
    // a pointer dangling. Names are checked for duplicates before an instrument, channel or
    // pattern block is added, so the first match is the only one.
    template <typename T>
    static std::optional<size_t> FindByName(const std::vector<T>& items, const std::string& name) {
        auto it = std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
        if (it == items.end()) return std::nullopt;
        return static_cast<size_t>(it - items.begin());
    }
    std::optional<size_t> FindInstrument(const std::string& name) const {
        return FindByName(song.instruments, name);
    }
    std::optional<size_t> FindChannel(const std::string& name) const {
        return FindByName(song.channels, name);
    }
    std::optional<size_t> FindPattern(const std::string& name) const {
        return FindByName(song.patterns, name);
    }
};

} // namespace

Song ParseSong(std::string_view text, const std::string& fileName) {
    return SongReader(text, fileName).Read();
}

} // namespace hogsound
