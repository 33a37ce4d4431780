/*
 * Loads each language's table into a set of keys, then compares the sets with one another. A table
 * that is missing, unparsable or not an object leaves a problem and no entry in keys, so later
 * comparisons skip it rather than report all its keys as missing.
 */
#include "tools/check-texts/LanguageTables.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace texts {

LanguageTables ReadLanguageTables(const std::filesystem::path& assetsRoot) {
    LanguageTables tables;
    for (const std::string& language : LANGUAGES) {
        const std::string name = "assets/locales/" + language + ".json";
        std::ifstream in(assetsRoot / "locales" / (language + ".json"), std::ios::binary);
        if (!in) {
            tables.problems.push_back(name + ": missing");
            continue;
        }
        nlohmann::json table;
        try {
            table = nlohmann::json::parse(in);
        } catch (const nlohmann::json::exception& e) {
            tables.problems.push_back(name + ": not readable JSON (" + e.what() + ")");
            continue;
        }
        if (!table.is_object()) {
            tables.problems.push_back(name + ": not a JSON object of key to text");
            continue;
        }
        // Creates the entry even for an empty object, so an empty table does take part and lacks
        // each key the others hold.
        std::set<std::string>& keys = tables.keys[language];
        for (auto& [key, text] : table.items()) {
            // The key isn't inserted, so besides this problem it also counts as missing from this
            // table.
            if (!text.is_string())
                tables.problems.push_back(name + ": the text of \"" + key + "\" is not a string");
            else
                keys.insert(key);
        }
    }
    return tables;
}

// Compares each ordered pair of tables. A key found only in English gives two lines, one for
// Russian and one for Ukrainian. The sorted map and set give the lines their order.
std::vector<std::string> Mismatches(const LanguageTables& tables) {
    std::vector<std::string> out;
    for (const auto& [language, keys] : tables.keys)
        for (const auto& [other, otherKeys] : tables.keys)
            if (other != language)
                for (const std::string& key : keys)
                    if (!otherKeys.count(key))
                        out.push_back("key \"" + key + "\" is in " + language + ".json but not in " + other +
                                      ".json");
    return out;
}

} // namespace texts
