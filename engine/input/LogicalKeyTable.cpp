/*
 * Turns a JSON object of logical names into lists of SDL key codes and answers lookups by name.
 * Load reads the file and hands its text to FromJson, which gathers problems in a list and goes
 * on, so a bad entry costs only itself; Load then logs them. Text that does not parse, or whose
 * root is not an object, gives an empty table at once. Find and FindAll only read the finished
 * map.
 */
#include "engine/input/LogicalKeyTable.h"

#include "engine/core/Log.h"
#include "engine/input/KeyName.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace eng {
namespace {

int LineOfByte(std::string_view text, std::size_t byte) {
    std::size_t end = std::min(byte, text.size());
    return 1 + int(std::count(text.begin(), text.begin() + std::ptrdiff_t(end), '\n'));
}

} // namespace

LogicalKeyTable LogicalKeyTable::FromJson(std::string_view text, std::string_view fileName,
                                          std::vector<std::string>& errors) {
    LogicalKeyTable table;
    const std::string file(fileName);
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        errors.push_back(file + ":" + std::to_string(LineOfByte(text, error.byte)) + ": not valid JSON");
        return table;
    }
    if (!root.is_object()) {
        errors.push_back(file + ": expected an object of logical name to key name");
        return table;
    }
    for (const auto& [name, value] : root.items()) {
        const bool list = value.is_array() && !value.empty();
        if (!value.is_string() && !list) {
            errors.push_back(file + ": \"" + name + "\" must name a key as a string or a list of strings");
            continue;
        }
        std::vector<SDL_Keycode> found;
        // A lone string is wrapped in an array of one so that both forms share the loop. The
        // range-for keeps this temporary alive until the loop ends.
        for (const nlohmann::json& entry : list ? value : nlohmann::json::array({value})) {
            if (!entry.is_string()) {
                errors.push_back(file + ": \"" + name +
                                 "\" must name a key as a string or a list of strings");
                continue;
            }
            const std::string& keyName = entry.get_ref<const std::string&>();
            SDL_Keycode key = KeyFromName(keyName);
            if (key == SDLK_UNKNOWN) {
                errors.push_back(file + ": \"" + name + "\" names an unknown key \"" + keyName + "\"");
                continue;
            }
            // A repeated key keeps its first place, since the order decides which key Find
            // returns.
            if (std::find(found.begin(), found.end(), key) == found.end()) found.push_back(key);
        }
        // A name whose entries all failed is not stored, so lookups treat it as unknown.
        if (!found.empty()) table.Set(name, std::move(found));
    }
    return table;
}

LogicalKeyTable LogicalKeyTable::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error(path +
                   ": logical key table missing; scripts can use only key:, pad:, axis:, touch: and mouse:");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<std::string> errors;
    LogicalKeyTable table = FromJson(text.str(), path, errors);
    for (const std::string& error : errors)
        Log::Error(error);
    return table;
}

std::optional<SDL_Keycode> LogicalKeyTable::Find(std::string_view name) const {
    auto it = keys.find(name);
    // Set accepts an empty list, on which front() would be undefined.
    if (it == keys.end() || it->second.empty()) return std::nullopt;
    return it->second.front();
}

std::vector<SDL_Keycode> LogicalKeyTable::FindAll(std::string_view name) const {
    auto it = keys.find(name);
    return it == keys.end() ? std::vector<SDL_Keycode>{} : it->second;
}

} // namespace eng
