#pragma once
// Both source formats are line based: '#' at the start of a token begins a comment, tokens are separated by
// white space. The reader keeps the line numbers and turns every bad token into a SourceError that points at
// its line.

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hogsound {

struct SourceLine {
    int number = 0;
    std::vector<std::string> tokens;

    const std::string& Key() const { return tokens.front(); }
};

class SourceReader {
public:
    SourceReader(std::string fileName, std::string_view text);

    const std::string& FileName() const { return fileName; }
    // Only lines that hold at least one token.
    const std::vector<SourceLine>& Lines() const { return lines; }

    [[noreturn]] void Fail(const SourceLine& line, const std::string& message) const;
    [[noreturn]] void FailFile(const std::string& message) const;

    // The key must be followed by at least `least` and at most `most` values.
    void ExpectValues(const SourceLine& line, size_t least, size_t most) const;
    double Number(const SourceLine& line, size_t index, double min, double max) const;
    int Integer(const SourceLine& line, size_t index, int min, int max) const;
    bool Flag(const SourceLine& line, size_t index) const;

    // Trailing "name value" pairs after the fixed values, e.g. "lowpass 3000 sweep -1 resonance 0.2": maps
    // each given name to the index of its value. Unknown, repeated or valueless names are errors.
    std::map<std::string, size_t> Options(const SourceLine& line, size_t first,
                                          std::initializer_list<std::string_view> names) const;

private:
    std::string fileName;
    std::vector<SourceLine> lines;
};

} // namespace hogsound
