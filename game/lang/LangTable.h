#pragma once
// One language's table: a flat JSON object of key to text. Reading it never throws: a text that is not a JSON
// object is refused with an error naming the file (and the line where the parser stopped); members whose
// value is not text are left out with a warning, so one slip in a table costs one text, not the language.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace eng {
class Resources;
}

namespace game {

class LangTable {
public:
    // Whether what is wrong with a table goes to the log (Quiet only asks whether it would load).
    enum class Report { Log, Quiet };

    // The table in `text`; `file` names it in messages.
    static std::optional<LangTable> Parse(std::string_view text, const std::string& file,
                                          Report report = Report::Log);
    // The table at the resource path `path` (".json" added), or nothing with an error naming the file.
    static std::optional<LangTable> Load(const eng::Resources& resources, const std::string& path,
                                         Report report = Report::Log);

    // The text of `key`, or null when the table has none.
    const std::string* Find(const std::string& key) const;
    std::size_t Size() const { return texts.size(); }
    // The file the table was read from ("" for a table made in code).
    const std::string& File() const { return file; }
    // True the first time a key the table lacks is asked for, so the miss is reported once, not every frame.
    bool FirstMiss(const std::string& key) const { return missed.insert(key).second; }

private:
    std::unordered_map<std::string, std::string> texts;
    std::string file;
    mutable std::unordered_set<std::string> missed;
};

} // namespace game
