/*
 * Turns a JSON document into layer names and a collision matrix, starting from the defaults and
 * replacing what the document gives. Names are read before collisions, because collision entries
 * are looked up in the name table just filled. Problems are gathered as strings instead of
 * stopping the read, and Load logs them afterwards. The global layer names take the result when
 * ApplyNames is called.
 */
#include "engine/physics/LayerSettings.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <charconv>

namespace eng {
namespace {

// The number has to fill the whole text: "8" gives 8, while "8x", "" and "-3" give -1, which
// callers take as not a layer.
int ParseLayerNumber(const std::string& text) {
    int value = -1;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value >= Layers::COUNT)
        return -1;
    return value;
}

// Unnamed layers are stored as empty strings, so an empty name is refused here; otherwise it would
// match the first unnamed layer.
int FindName(const std::array<std::string, Layers::COUNT>& names, const std::string& name) {
    for (int i = 0; i < Layers::COUNT; ++i)
        if (!name.empty() && names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

void ReadNames(const Json& layers, const std::string& file, LayerSettings& out,
               std::vector<std::string>& errors) {
    if (!layers.is_object()) {
        errors.push_back(file + ": layers: expected an object of names by number, got " +
                         JsonTypeName(layers));
        return;
    }
    // The file's list replaces the default names as a whole. Clearing first also means the
    // duplicate check below compares only names from this file.
    out.names = {};
    for (auto& [key, value] : layers.items()) {
        int number = ParseLayerNumber(key);
        std::string where = file + ": layers." + key;
        if (number < 0) {
            errors.push_back(where + ": not a layer number (0 to 31)");
        } else if (!value.is_string()) {
            errors.push_back(where + ": expected a name, got " + JsonTypeName(value));
        } else if (FindName(out.names, value.get<std::string>()) >= 0) {
            // Collisions refer to layers by name, so a name must lead to one number; the entry
            // visited first keeps it.
            errors.push_back(where + ": the name \"" + value.get<std::string>() + "\" is already taken");
        } else {
            out.names[static_cast<size_t>(number)] = value.get<std::string>();
        }
    }
}

void ReadCollisions(const Json& collisions, const std::string& file, LayerSettings& out,
                    std::vector<std::string>& errors, std::vector<std::string>& warnings) {
    if (!collisions.is_object()) {
        errors.push_back(file + ": collisions: expected an object of lists by layer name, got " +
                         JsonTypeName(collisions));
        return;
    }
    std::array<std::uint32_t, Layers::COUNT> lists{}; // bit b of lists[a]: a names b
    for (auto& [key, partners] : collisions.items()) {
        std::string where = file + ": collisions." + key;
        int a = FindName(out.names, key);
        if (a < 0) {
            errors.push_back(where + ": unknown layer");
            continue;
        }
        if (!partners.is_array()) {
            errors.push_back(where + ": expected a list of layer names, got " + JsonTypeName(partners));
            continue;
        }
        for (size_t i = 0; i < partners.size(); ++i) {
            const Json& p = partners[i];
            // A partner that is not a string gets the same -1 as an unknown name, so both end in
            // the one error below.
            int b = p.is_string() ? FindName(out.names, p.get<std::string>()) : -1;
            if (b < 0) {
                errors.push_back(where + "[" + std::to_string(i) + "]: unknown layer " + p.dump());
                continue;
            }
            lists[static_cast<size_t>(a)] |= 1u << b;
        }
    }
    // The lists replace the default pairs, so a fresh matrix is filled; the trigger flag has to be
    // carried over or it would be lost.
    CollisionMatrix m;
    m.SetTriggersMeetTriggers(out.matrix.TriggersMeetTriggers());
    for (int a = 0; a < Layers::COUNT; ++a) {
        // Starting at a visits each unordered pair once, a layer with itself included. There ab
        // and ba are the same bit, so no warning arises.
        for (int b = a; b < Layers::COUNT; ++b) {
            bool ab = (lists[static_cast<size_t>(a)] >> b) & 1u;
            bool ba = (lists[static_cast<size_t>(b)] >> a) & 1u;
            if (ab || ba) m.Set(a, b, true);
            // If layer 0 lists layer 8 but not the reverse, ab is true and ba false: the pair
            // collides and layer 0 is named as the lister.
            if (ab != ba) {
                const std::string& lister = out.names[static_cast<size_t>(ab ? a : b)];
                const std::string& other = out.names[static_cast<size_t>(ab ? b : a)];
                warnings.push_back(file + ": collisions: \"" + lister + "\" lists \"" + other + "\" but \"" +
                                   other + "\" does not list \"" + lister + "\"; they collide");
            }
        }
    }
    out.matrix = m;
}

} // namespace

// While this runs the global table briefly holds the defaults, so nothing else may read layer
// names meanwhile.
LayerSettings LayerSettings::Defaults() {
    // The default names are read by resetting the global ones, which are then put back as they were.
    std::array<std::string, Layers::COUNT> current;
    for (int i = 0; i < Layers::COUNT; ++i)
        current[static_cast<size_t>(i)] = Layers::LayerToName(i);
    Layers::ResetToDefaults();
    LayerSettings s;
    for (int i = 0; i < Layers::COUNT; ++i)
        s.names[static_cast<size_t>(i)] = Layers::LayerToName(i);
    for (int i = 0; i < Layers::COUNT; ++i)
        Layers::SetName(i, current[static_cast<size_t>(i)]);
    s.matrix = CollisionMatrix::ProjectDefaults();
    return s;
}

// Errors do not stop the read: the settings returned are complete, with defaults standing wherever
// a member was absent or of the wrong type.
LayerSettings LayerSettings::FromJson(const Json& doc, const std::string& file,
                                      std::vector<std::string>& errors, std::vector<std::string>& warnings) {
    LayerSettings s = Defaults();
    if (!doc.is_object()) {
        errors.push_back(file + ": expected an object with \"layers\" and \"collisions\", got " +
                         JsonTypeName(doc));
        return s;
    }
    for (auto& [key, value] : doc.items())
        if (key != "layers" && key != "collisions" && key != "triggersMeetTriggers")
            errors.push_back(file + ": " + key + ": unknown member");
    if (doc.contains("layers")) ReadNames(doc["layers"], file, s, errors);
    // This has to come before the collisions, since ReadCollisions copies the flag from the matrix
    // into its new one.
    if (doc.contains("triggersMeetTriggers")) {
        const Json& t = doc["triggersMeetTriggers"];
        if (t.is_boolean())
            s.matrix.SetTriggersMeetTriggers(t.get<bool>());
        else
            errors.push_back(file + ": triggersMeetTriggers: expected a bool, got " + JsonTypeName(t));
    }
    if (doc.contains("collisions")) ReadCollisions(doc["collisions"], file, s, errors, warnings);
    return s;
}

LayerSettings LayerSettings::Load(Resources& resources, const std::string& path) {
    std::string file = path + ".json";
    if (!resources.Exists(path, ".json")) {
        Log::Warning(file + ": no physics layer settings; using the default layers and collisions");
        return Defaults();
    }
    auto json = resources.LoadJson(path); // a parse error is logged there, with its line
    if (!json) {
        Log::Error(file + ": unreadable; using the default layers and collisions");
        return Defaults();
    }
    std::vector<std::string> errors, warnings;
    LayerSettings s = FromJson(*json, file, errors, warnings);
    for (auto& e : errors)
        Log::Error(e);
    for (auto& w : warnings)
        Log::Warning(w);
    return s;
}

// Each slot is written, unnamed ones as empty strings.
void LayerSettings::ApplyNames() const {
    for (int i = 0; i < Layers::COUNT; ++i)
        Layers::SetName(i, names[static_cast<size_t>(i)]);
}

} // namespace eng
