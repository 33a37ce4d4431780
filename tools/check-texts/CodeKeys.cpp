/*
 * Scans the .cpp and .h files under game/ with regular expressions and lists each text key they
 * look up, with its file and line. ReadSources loads all files first; CodeKeys then makes two
 * passes, one that gathers the constants' texts and one that finds the lookups. The passes can't
 * be merged, because a lookup may stand in a file that sorts before the one defining its constant.
 */
#include "tools/check-texts/CodeKeys.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>

namespace texts {
namespace {

namespace fs = std::filesystem;

struct SourceFile {
    std::string name; // relative to the source root
    std::string text;
};

std::vector<SourceFile> ReadSources(const fs::path& sourceRoot) {
    std::vector<SourceFile> out;
    const fs::path game = sourceRoot / "game";
    // A source root without game/ gives no keys and no error.
    if (!fs::is_directory(game)) return out;
    for (const auto& entry : fs::recursive_directory_iterator(game)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        out.push_back({fs::relative(entry.path(), sourceRoot).generic_string(),
                       std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())});
    }
    // Directory order is unspecified; sorting keeps the output stable and also decides which
    // definition of a constant is met first.
    std::sort(out.begin(), out.end(),
              [](const SourceFile& a, const SourceFile& b) { return a.name < b.name; });
    return out;
}

int LineAt(const std::string& text, std::size_t offset) {
    return 1 + static_cast<int>(
                   std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// The lookups: Lang::Get( or Localize( with a literal or a constant as the whole first argument.
const std::regex LITERAL_LOOKUP(R"re(\b(?:Lang::Get|Localize)\s*\(\s*"((?:[^"\\\n]|\\.)*)"\s*[,)])re");
// Namespace and class qualifiers are matched but not captured: Localize(Keys::TITLE) yields TITLE.
const std::regex
    CONSTANT_LOOKUP(R"re(\b(?:Lang::Get|Localize)\s*\(\s*(?:[A-Za-z_]\w*::)*([A-Z][A-Z0-9_]*)\s*[,)])re");
// Captures the text as written in the source, with escapes left undecoded.
const std::regex CONSTANT_DEFINITION(R"re(\b([A-Z][A-Z0-9_]*)\s*=\s*"((?:[^"\\\n]|\\.)*)")re");

} // namespace

KeyUses CodeKeys(const fs::path& sourceRoot) {
    const std::vector<SourceFile> sources = ReadSources(sourceRoot);
    // Keyed by the bare name. emplace keeps the first definition, so a later one of the same name
    // has no effect.
    std::map<std::string, std::string> constants;
    for (const SourceFile& source : sources)
        for (std::sregex_iterator it(source.text.begin(), source.text.end(), CONSTANT_DEFINITION), end;
             it != end; ++it)
            constants.emplace((*it)[1].str(), (*it)[2].str());

    KeyUses out;
    for (const SourceFile& source : sources) {
        for (std::sregex_iterator it(source.text.begin(), source.text.end(), LITERAL_LOOKUP), end; it != end;
             ++it)
            out.push_back(
                {(*it)[1].str(), source.name + ":" + std::to_string(LineAt(source.text, it->position()))});
        for (std::sregex_iterator it(source.text.begin(), source.text.end(), CONSTANT_LOOKUP), end; it != end;
             ++it) {
            const std::string where = source.name + ":" + std::to_string(LineAt(source.text, it->position()));
            // A constant whose text is not written out under game/ cannot be checked; it is left out.
            auto constant = constants.find((*it)[1].str());
            if (constant != constants.end()) out.push_back({constant->second, where});
        }
    }
    return out;
}

} // namespace texts
