// check-texts SOURCE_ROOT: every text key that the game's code (SOURCE_ROOT/game) or content
// (SOURCE_ROOT/assets) asks for must be in all three language tables, and the tables must hold the same keys.
// Prints each problem with where the key was asked for; exits 1 when there is any, 2 on a usage error.
#include "tools/check-texts/CodeKeys.h"
#include "tools/check-texts/ContentKeys.h"
#include "tools/check-texts/LanguageTables.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;

// Each missing key once per table, with every place that asks for it.
std::vector<std::string> MissingKeys(const texts::LanguageTables& tables, const texts::KeyUses& uses) {
    std::map<std::string, std::vector<std::string>> askedAt;
    for (const texts::KeyUse& use : uses)
        askedAt[use.key].push_back(use.where);
    std::vector<std::string> out;
    for (const auto& [key, places] : askedAt) {
        for (const std::string& language : texts::LANGUAGES) {
            auto table = tables.keys.find(language);
            if (table == tables.keys.end() || table->second.count(key)) continue;
            std::string line = "missing \"" + key + "\" in " + language + ".json, asked by ";
            for (std::size_t i = 0; i < places.size(); ++i)
                line += (i ? ", " : "") + places[i];
            out.push_back(line);
        }
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: check-texts SOURCE_ROOT\n");
        return 2;
    }
    const fs::path root = argv[1];
    if (!fs::is_directory(root / "assets")) {
        std::fprintf(stderr, "check-texts: %s has no assets folder\n", root.c_str());
        return 2;
    }
    const texts::LanguageTables tables = texts::ReadLanguageTables(root / "assets");
    texts::KeyUses uses = texts::CodeKeys(root);
    const std::size_t codeKeys = uses.size();
    texts::ContentScan content = texts::ContentKeys(root / "assets");
    uses.insert(uses.end(), content.keys.begin(), content.keys.end());

    std::vector<std::string> problems = tables.problems;
    problems.insert(problems.end(), content.problems.begin(), content.problems.end());
    for (const std::string& line : texts::Mismatches(tables))
        problems.push_back(line);
    for (const std::string& line : MissingKeys(tables, uses))
        problems.push_back(line);

    for (const std::string& line : problems)
        std::printf("%s\n", line.c_str());
    std::set<std::string> distinct;
    for (const texts::KeyUse& use : uses)
        distinct.insert(use.key);
    std::printf("check-texts: %zu keys asked for (%zu lookups in code, %zu in content), %zu problems\n",
                distinct.size(), codeKeys, content.keys.size(), problems.size());
    return problems.empty() ? 0 : 1;
}
