/*
 * Reads a language table from a JSON file into a map of key to text. Load finds the file and reads
 * it whole, Parse checks it and fills the table, and Find looks keys up afterwards. A file that
 * cannot be read or parsed gives no table, while a single bad entry costs only that entry. The
 * report setting decides whether problems are logged and never changes the result.
 */
#include "game/lang/LangTable.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace game {
namespace {

// Counts the newlines before the given byte: in "a\nb\nc" byte 3 has one before it, so the line is
// 2. The offset is capped at the text's length, which keeps the iterator in range.
int LineOf(std::string_view text, std::size_t byte) {
    std::size_t end = std::min(byte, text.size());
    return 1 +
           static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

} // namespace

std::optional<LangTable> LangTable::Parse(std::string_view text, const std::string& file, Report report) {
    const bool log = report == Report::Log;
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // This handler must stay ahead of the general one, since parse_error derives from
        // exception and only it carries the byte offset that gives the line.
        if (log)
            eng::Log::Error(file + ":" + std::to_string(LineOf(text, e.byte)) +
                            ": the language table is not valid JSON: " + e.what());
        return std::nullopt;
    } catch (const nlohmann::json::exception& e) {
        if (log) eng::Log::Error(file + ": the language table cannot be read: " + e.what());
        return std::nullopt;
    }
    if (!document.is_object()) {
        if (log)
            eng::Log::Error(file + ": the language table must be one JSON object of key to text, not " +
                            std::string(document.type_name()));
        return std::nullopt;
    }
    LangTable table;
    table.file = file;
    table.texts.reserve(document.size());
    for (auto& [key, value] : document.items()) {
        // The key is left out, so Find returns null for it and the rest of the table stays usable.
        if (!value.is_string()) {
            if (log)
                eng::Log::Warning(file + ": the text of \"" + key + "\" is " + value.type_name() +
                                  ", not text; the key shows instead");
            continue;
        }
        table.texts.emplace(key, value.get<std::string>());
    }
    return table;
}

std::optional<LangTable> LangTable::Load(const eng::Resources& resources, const std::string& path,
                                         Report report) {
    const bool log = report == Report::Log;
    auto file = resources.Resolve(path, {".json"});
    if (!file) {
        if (log) eng::Log::Error("Lang: no language table at " + path + ".json");
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in.is_open()) {
        if (log) eng::Log::Error("Lang: cannot read the language table " + path + ".json");
        return std::nullopt;
    }
    // The extra parentheses around the first argument keep this from being read as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Parse(text, path + ".json", report);
}

// The pointer leads into this table and is valid only as long as the table is. Null means the key
// is absent; an empty text still gives a pointer.
const std::string* LangTable::Find(const std::string& key) const {
    auto it = texts.find(key);
    return it == texts.end() ? nullptr : &it->second;
}

} // namespace game
