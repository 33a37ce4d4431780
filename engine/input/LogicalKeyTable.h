#pragma once
// The keys behind the logical names ("jump", "submit", ...): the game's default keyboard mapping, and what
// input scripts press for a name. The engine knows no such names itself: the game ships them as a table of
// name to SDL key name, or to a list of key names, in its resources. A script presses the first key of a
// list.

#include <SDL.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class LogicalKeyTable {
public:
    // Where the game keeps the table, below the resource root.
    static constexpr const char* RESOURCE_PATH = "Input/LogicalKeys.json";

    // Builds the table from JSON text: one object of name to key name or to a non-empty list of key names.
    // Problems are appended to errors, each naming the file (and the line, for broken JSON); entries that
    // cannot be used are left out.
    static LogicalKeyTable FromJson(std::string_view text, std::string_view fileName,
                                    std::vector<std::string>& errors);
    // Reads the file and logs every problem; a missing or broken file gives an empty table, so scripts that
    // use logical names then fail to parse with an error naming the name.
    static LogicalKeyTable Load(const std::string& path);

    void Set(const std::string& name, SDL_Keycode key) { keys[name] = {key}; }
    void Set(const std::string& name, std::vector<SDL_Keycode> list) { keys[name] = std::move(list); }
    // The first key of the name.
    std::optional<SDL_Keycode> Find(std::string_view name) const;
    // Every key of the name, in the table's order; empty for a name the table lacks.
    std::vector<SDL_Keycode> FindAll(std::string_view name) const;
    std::size_t Size() const { return keys.size(); }

private:
    std::map<std::string, std::vector<SDL_Keycode>, std::less<>> keys;
};

} // namespace eng
