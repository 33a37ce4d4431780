/*
 * Walks the JSON and Tiled files under the assets folder and gathers the text keys they ask for,
 * each with the file it came from. Scenes and templates are searched as whole trees by
 * CollectFieldKeys, while the descriptors under SO/ go through CollectDescriptorKeys, which knows
 * what each folder's files mean and often builds the key from the file's name. Both add to one
 * ContentScan, and ReadJson puts files that fail to parse in its problem list, so one bad file
 * doesn't stop the scan.
 */
#include "tools/check-texts/ContentKeys.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>

namespace texts {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The component fields and Tiled properties that hold a text key.
struct KeyField {
    const char* component;
    const char* field;
};
// Each row serves both forms, as the Tiled property name is put together from the two parts:
// "Sign" and "text" also match a property called "Sign.text".
constexpr KeyField KEY_FIELDS[] = {{"Translate", "key"}, {"Sign", "text"}};
// Upgrade levels the shop describes: the next level to buy, 3 once the line is full.
constexpr int SHOP_LEVELS = 3;

// A file that can't be opened ends up here too: parsing its failed stream throws, and the caller
// gets nullopt after the problem is noted under name.
std::optional<Json> ReadJson(const fs::path& file, std::vector<std::string>& problems,
                             const std::string& name) {
    std::ifstream in(file, std::ios::binary);
    try {
        return Json::parse(in);
    } catch (const Json::exception& e) {
        problems.push_back(name + ": not readable JSON (" + e.what() + ")");
        return std::nullopt;
    }
}

std::vector<fs::path> FilesIn(const fs::path& folder, bool recursive) {
    std::vector<fs::path> out;
    // A folder that doesn't exist counts as empty, so optional descriptor folders need no check by
    // the caller.
    if (!fs::is_directory(folder)) return out;
    // Shared by both loops below, since the recursive and the flat iterator are different types.
    // The extension must match in lower case.
    auto add = [&](const fs::directory_entry& entry) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".json" || extension == ".tmj"))
            out.push_back(entry.path());
    };
    if (recursive)
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            add(entry);
    else
        for (const auto& entry : fs::directory_iterator(folder))
            add(entry);
    // Directory order is unspecified; sorting gives the same report on each run.
    std::sort(out.begin(), out.end());
    return out;
}

// std::tolower is undefined for negative values, hence the unsigned char parameter.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A missing member and one that isn't a string both give the fallback, so callers only have to
// test for an empty result.
std::string StringOr(const Json& object, const char* member, const std::string& fallback = "") {
    auto it = object.find(member);
    return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Any object in the tree that is a component with a key field, or a Tiled property naming one.
void CollectFieldKeys(const Json& node, const std::string& where, KeyUses& out) {
    // Two shapes match: {"type": "Sign", "text": "k"} as a component, and {"name": "Sign.text",
    // "value": "k"} as a Tiled property. Both yield the key k.
    if (node.is_object()) {
        const std::string type = StringOr(node, "type");
        const std::string name = StringOr(node, "name");
        for (const KeyField& f : KEY_FIELDS) {
            const std::string key = StringOr(node, f.field);
            if (type == f.component && !key.empty())
                out.push_back({key, where + " (" + f.component + "." + f.field + ")"});
            if (name == std::string(f.component) + "." + f.field) {
                const std::string value = StringOr(node, "value");
                if (!value.empty()) out.push_back({value, where + " (property " + name + ")"});
            }
        }
    }
    // Goes on into the children even after a match, so components nested in other components are
    // found. Iterating an object visits its members' values; strings and numbers end the
    // recursion.
    if (node.is_structured())
        for (const Json& child : node)
            CollectFieldKeys(child, where, out);
}

void CollectDescriptorKeys(const fs::path& assets, ContentScan& scan) {
    // Calls visit with the file's name without extension, its JSON and its path for reports. A
    // file that parses to something other than an object is passed over.
    auto each = [&](const char* folder, bool recursive, auto&& visit) {
        for (const fs::path& file : FilesIn(assets / folder, recursive)) {
            const std::string where = "assets/" + fs::relative(file, assets).generic_string();
            if (auto json = ReadJson(file, scan.problems, where))
                if (json->is_object()) visit(file.stem().string(), *json, where);
        }
    };
    // The key comes from the file name alone: SO/Levels/Forest.json asks for "Forest-title".
    // Renaming a descriptor therefore means renaming its key in the tables.
    each("SO/Levels", false, [&](const std::string& name, const Json&, const std::string& where) {
        scan.keys.push_back({name + "-title", where + " (level title)"});
    });
    each("SO/Themes", false, [&](const std::string& name, const Json&, const std::string& where) {
        scan.keys.push_back({"theme-" + name + "-title", where + " (theme title)"});
    });
    each("SO/Characters", false, [&](const std::string&, const Json& json, const std::string& where) {
        const std::string alias = StringOr(json, "alias");
        if (!alias.empty()) scan.keys.push_back({"character-" + alias, where + " (character name)"});
    });
    // Hog.json with a productHP asks for "shop-hog-hp-1" to "shop-hog-hp-3". Without a
    // productAbility it asks for no ability keys.
    each("SO/Players", false, [&](const std::string& name, const Json& json, const std::string& where) {
        for (const char* kind : {"hp", "ability"}) {
            // Wrapping "hp" in std::string compares the characters; two const char* would compare
            // addresses.
            const std::string product =
                StringOr(json, kind == std::string("hp") ? "productHP" : "productAbility");
            if (product.empty()) continue;
            for (int level = 1; level <= SHOP_LEVELS; ++level)
                scan.keys.push_back({"shop-" + Lower(name) + "-" + kind + "-" + std::to_string(level),
                                     where + " (shop description)"});
        }
    });
    each("SO/Achievement", false, [&](const std::string&, const Json& json, const std::string& where) {
        for (const char* field : {"title", "description"}) {
            const std::string key = StringOr(json, field);
            if (!key.empty()) scan.keys.push_back({key, where + " (achievement " + field + ")"});
        }
    });
    each("SO/Dialogs", true, [&](const std::string&, const Json& json, const std::string& where) {
        auto replicas = json.find("text");
        if (replicas == json.end() || !replicas->is_array()) return;
        // Empty and non-string entries are skipped but still counted, so the number in the report
        // is the entry's index in the file, from 0.
        for (std::size_t i = 0; i < replicas->size(); ++i)
            if ((*replicas)[i].is_string() && !(*replicas)[i].get<std::string>().empty())
                scan.keys.push_back(
                    {(*replicas)[i].get<std::string>(), where + " (replica " + std::to_string(i) + ")"});
    });
}

} // namespace

ContentScan ContentKeys(const fs::path& assets) {
    ContentScan scan;
    for (const fs::path& file : FilesIn(assets, true)) {
        const std::string relative = fs::relative(file, assets).generic_string();
        // The tables themselves and the descriptors (read below) hold no Translate or Sign objects.
        if (relative.rfind("locales/", 0) == 0 || relative.rfind("SO/", 0) == 0) continue;
        if (auto json = ReadJson(file, scan.problems, "assets/" + relative))
            CollectFieldKeys(*json, "assets/" + relative, scan.keys);
    }
    CollectDescriptorKeys(assets, scan);
    return scan;
}

} // namespace texts
