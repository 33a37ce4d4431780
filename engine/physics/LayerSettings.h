#pragma once
// The physics layer settings of the resource root, Physics/Layers.json:
//
//   {"layers": {"0": "Default", "8": "Ground", ...},
//    "collisions": {"Default": ["Default", "Ground", ...], ...},
//    "triggersMeetTriggers": false}
//
// "layers" names layers by number (unlisted numbers stay unnamed), "collisions" lists each layer's partners
// by name, and "triggersMeetTriggers" says whether two trigger areas notice each other. A pair collides when
// either side lists it; a pair listed by one side only is warned about, since the file is meant to read the
// same from both ends. A missing member keeps the project's default. A missing file gives the defaults with a
// warning; a broken one the defaults with an error; a bad entry is skipped with an error naming the file and
// the entry.

#include "engine/core/Fields.h"
#include "engine/physics/CollisionMatrix.h"

#include <array>
#include <string>
#include <vector>

namespace eng {

class Resources;

struct LayerSettings {
    static constexpr const char* PATH = "Physics/Layers";

    std::array<std::string, Layers::COUNT> names;
    CollisionMatrix matrix;

    // The project's names (engine/core/Layers) and rules (CollisionMatrix::ProjectDefaults).
    static LayerSettings Defaults();
    static LayerSettings FromJson(const Json& doc, const std::string& file, std::vector<std::string>& errors,
                                  std::vector<std::string>& warnings);
    // Reads the file and logs what was wrong with it.
    static LayerSettings Load(Resources& resources, const std::string& path = PATH);

    // Gives the global layer names these.
    void ApplyNames() const;
};

} // namespace eng
