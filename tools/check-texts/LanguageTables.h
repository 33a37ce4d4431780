#pragma once
// The three language tables as the checker sees them: each must be one JSON object of key to text; a key in
// one table must be in the others.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace texts {

inline const std::vector<std::string> LANGUAGES = {"English", "Russian", "Ukrainian"};

struct LanguageTables {
    std::map<std::string, std::set<std::string>> keys; // by language; absent when the table did not read
    std::vector<std::string> problems;
};

// Reads assets/locales/<language>.json for every language.
LanguageTables ReadLanguageTables(const std::filesystem::path& assetsRoot);

// "key \"k\" is in English.json but not in Russian.json" for every such key, sorted.
std::vector<std::string> Mismatches(const LanguageTables& tables);

} // namespace texts
