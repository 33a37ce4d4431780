/*
 * Splits source text into numbered lines of tokens, then gives a parser checked ways to read them.
 * The constructor does all the splitting, dropping comments and blank lines; the reading methods
 * change nothing and work on the line they are handed. Token 0 is the key, so values start at
 * index 1. A bad value ends in Fail, which throws with the line's number, so whatever these
 * methods return has already been checked.
 */
#include "tools/sound/SourceReader.h"

#include "tools/sound/SourceError.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

namespace hogsound {

namespace {

// Stream formatting keeps the limits short in messages: 0.5 prints as 0.5, where std::to_string
// would give 0.500000.
std::string FormatNumber(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::vector<std::string> Tokenize(std::string_view text) {
    std::vector<std::string> tokens;
    size_t pos = 0;
    while (pos < text.size()) {
        // The cast matters: std::isspace is undefined for most negative values, which a plain char
        // can hold for bytes of UTF-8 text.
        while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
            ++pos;
        size_t end = pos;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])))
            ++end;
        if (end > pos) tokens.emplace_back(text.substr(pos, end - pos));
        pos = end;
    }
    return tokens;
}

// A '#' opens a comment only where a token could start, so sharps such as F#4 stay notes.
size_t CommentStart(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) return i;
    return line.size();
}

} // namespace

SourceReader::SourceReader(std::string name, std::string_view text) : fileName(std::move(name)) {
    int number = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        ++number;
        line = line.substr(0, CommentStart(line));
        std::vector<std::string> tokens = Tokenize(line);
        // Blank and comment lines are counted but not stored, so numbers match the editor's and
        // Key() has a token to return.
        if (!tokens.empty()) lines.push_back({number, std::move(tokens)});
        pos = end + 1;
    }
}

void SourceReader::Fail(const SourceLine& line, const std::string& message) const {
    throw SourceError(fileName, line.number, message);
}

void SourceReader::FailFile(const std::string& message) const {
    throw SourceError(fileName, 0, message);
}

void SourceReader::ExpectValues(const SourceLine& line, size_t least, size_t most) const {
    size_t values = line.tokens.size() - 1;
    if (values >= least && values <= most) return;
    std::string wanted =
        least == most ? std::to_string(least) : std::to_string(least) + " to " + std::to_string(most);
    Fail(line, "'" + line.Key() + "' takes " + wanted + " value(s), got " + std::to_string(values));
}

double SourceReader::Number(const SourceLine& line, size_t index, double min, double max) const {
    if (index >= line.tokens.size()) Fail(line, "'" + line.Key() + "' is missing a value");
    const std::string& token = line.tokens[index];
    double value = 0;
    const char* first = token.data();
    const char* last = token.data() + token.size();
    if (first != last && *first == '+') ++first; // "+7" semitones reads naturally
    auto [ptr, ec] = std::from_chars(first, last, value);
    // from_chars stops at the first character it cannot use, so 3x is caught by ptr. It also
    // accepts inf and nan, and nan would slip through the range test below, as both comparisons
    // are false.
    if (ec != std::errc() || ptr != last || !std::isfinite(value))
        Fail(line, "'" + token + "' is not a number");
    if (value < min || value > max)
        Fail(line, "'" + line.Key() + "' value " + token + " is outside " + FormatNumber(min) + ".." +
                       FormatNumber(max));
    return value;
}

int SourceReader::Integer(const SourceLine& line, size_t index, int min, int max) const {
    double value = Number(line, index, min, max);
    if (value != std::floor(value)) Fail(line, "'" + line.tokens[index] + "' is not a whole number");
    // The range test in Number came first, so the value fits an int and the cast cannot overflow.
    // 3.0 and 1e2 pass as 3 and 100.
    return static_cast<int>(value);
}

bool SourceReader::Flag(const SourceLine& line, size_t index) const {
    if (index >= line.tokens.size()) Fail(line, "'" + line.Key() + "' is missing a value");
    const std::string& token = line.tokens[index];
    if (token == "yes" || token == "on" || token == "true") return true;
    if (token == "no" || token == "off" || token == "false") return false;
    Fail(line, "'" + token + "' is not yes or no");
}

std::map<std::string, size_t> SourceReader::Options(const SourceLine& line, size_t first,
                                                    std::initializer_list<std::string_view> names) const {
    std::map<std::string, size_t> found;
    // With first at 2, the tokens lowpass 3000 sweep -1 resonance 0.2 give sweep 3 and resonance
    // 5. Indices rather than values are returned, so the caller can pass them to Number and get
    // its checks.
    for (size_t i = first; i < line.tokens.size(); i += 2) {
        const std::string& name = line.tokens[i];
        if (std::find(names.begin(), names.end(), name) == names.end())
            Fail(line, "'" + line.Key() + "' has no option '" + name + "'");
        if (found.count(name)) Fail(line, "option '" + name + "' is given twice");
        if (i + 1 >= line.tokens.size()) Fail(line, "option '" + name + "' is missing its value");
        found[name] = i + 1;
    }
    return found;
}

} // namespace hogsound
