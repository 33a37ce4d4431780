/*
 * Holds the layer names in drawing order, where a name's position is its depth. Of() chooses
 * between the resource store's table and one shared built-in table, and Load() turns the JSON file
 * into a table or falls back to the built-in names. IndexOf() then answers for any name, known or
 * not.
 */
#include "engine/render/SortingLayers.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <set>

namespace eng {
namespace {

std::vector<std::string> BuiltInNames() {
    return {"Background", "Sky",        "Default", "Ground", "Objects",
            "Characters", "Foreground", "Effects", "Overlay"};
}

void RegisterLoader() {
    static const bool registered = [] {
        Resources::SetLoader<SortingLayers>(&SortingLayers::Load);
        return true;
    }();
    (void)registered;
}

} // namespace

SortingLayers::SortingLayers() : SortingLayers(BuiltInNames()) {}

SortingLayers::SortingLayers(std::vector<std::string> layerNames) : names(std::move(layerNames)) {
    auto it = std::find(names.begin(), names.end(), DEFAULT_LAYER);
    // The table must contain the default layer, since unknown names fall back to it. A list of
    // "A", "B" becomes "Default", "A", "B" with defaultIndex 0, which moves the given layers up by
    // one.
    if (it == names.end()) {
        names.insert(names.begin(), DEFAULT_LAYER);
        it = names.begin();
    }
    defaultIndex = static_cast<int>(it - names.begin());
}

std::shared_ptr<SortingLayers> SortingLayers::Load(Resources& resources, const std::string& path) {
    const std::string file = path + ".json";
    if (!resources.Exists(path, ".json")) {
        Log::Error("SortingLayers: " + file + " is missing; using the built-in layers");
        return std::make_shared<SortingLayers>();
    }
    auto json = resources.LoadJson(path); // a parse error is logged with its line
    if (!json) {
        Log::Error("SortingLayers: " + file + " cannot be read; using the built-in layers");
        return std::make_shared<SortingLayers>();
    }
    auto it = json->find("layers");
    // On a value that is not an object, find() returns end(), so looking up the key before the
    // type test does no harm.
    if (!json->is_object() || it == json->end() || !it->is_array() || it->empty()) {
        Log::Error("SortingLayers: " + file +
                   ": \"layers\" must be a list of layer names; using the built-in layers");
        return std::make_shared<SortingLayers>();
    }
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (size_t i = 0; i < it->size(); ++i) {
        const auto& entry = (*it)[i];
        // The order matters: get() would throw on an entry that is not a string. One bad entry
        // rejects the whole list, so "Sky", "Sky" fails at layers[1].
        if (!entry.is_string() || entry.get<std::string>().empty() ||
            !seen.insert(entry.get<std::string>()).second) {
            Log::Error("SortingLayers: " + file + ": layers[" + std::to_string(i) +
                       "] is not a new layer name; using the built-in layers");
            return std::make_shared<SortingLayers>();
        }
        names.push_back(entry.get<std::string>());
    }
    return std::make_shared<SortingLayers>(std::move(names));
}

std::shared_ptr<const SortingLayers> SortingLayers::Of(Resources* resources) {
    // The loader has to be known before Get() below asks the store for this type.
    RegisterLoader();
    if (resources)
        if (auto table = resources->Get<SortingLayers>(RESOURCE_PATH)) return table;
    // One lasting object, because renderers compare table pointers to decide whether their cached
    // layer index still holds.
    static const auto builtIn = std::make_shared<const SortingLayers>();
    return builtIn;
}

int SortingLayers::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    // Shared by all tables, so a name is warned about once per run even though it may be looked up
    // again and again.
    static std::set<std::string, std::less<>> warned;
    if (!warned.count(name)) {
        warned.emplace(name);
        Log::Warning("SortingLayers: no layer named \"" + std::string(name) +
                     "\"; drawing it on \"Default\"");
    }
    return defaultIndex;
}

} // namespace eng
