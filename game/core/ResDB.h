#pragma once
// The effect registry: effect names mapped to their object templates, loaded once at start-up.

#include "engine/core/Math.h"
#include "engine/scene/Template.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace eng {
class GameObject;
}

namespace game {

class ResDB {
public:
    static constexpr const char* BLOOD = "blood";
    static constexpr const char* PICKUPFX = "pickup";
    static constexpr const char* BLOOD_TEMPLATE = "Effects/BloodFX";
    static constexpr const char* PICKUPFX_TEMPLATE = "Effects/PickUpEffect";

    // Loads the effect templates from the current engine's resources. A missing template is a warning: its
    // effect is simply not shown.
    static void Init();
    // The template registered under `id`, or none (an unknown name, or a template that was missing).
    static std::shared_ptr<const eng::Template> Get(const std::string& id);
    // Instantiates the effect at a world position; none when there is no such effect.
    static eng::GameObject* Spawn(const std::string& id, eng::Vec3 position,
                                  eng::GameObject* parent = nullptr);

private:
    // The run's registry, held by the run's CoreState.
    static std::map<std::string, std::shared_ptr<const eng::Template>>& Effects();
};

} // namespace game
