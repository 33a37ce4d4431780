#pragma once
// What the fighting pieces (shooters, bullets, enemies, turrets, bombs) need from outside their own objects:
// templates by path, the level's theme, the pause and the input listener, and a way to switch off a
// misconfigured object with an error that names the map and the object. Kept in one place so the fighting
// code does not reach run-wide systems from everywhere.
#include "engine/scene/Template.h"

#include <memory>
#include <string>

namespace eng {
class Component;
}

namespace game {

struct CombatReach {
    // The object template at a resource path, or none (logged by the loader) when it is missing or broken.
    static std::shared_ptr<const eng::Template> LoadTemplate(const std::string& path);
    // The current level's theme is snowy.
    static bool IsSnowLevel();
    static bool IsGamePaused();
    static bool ListenerIsPlayer();
    // The map the running level was built from ("Levels/<name>.tmj"), or "the scene" outside a level.
    static std::string MapName();
    // Logs an error naming the map, the object and the component's type, then deactivates the object: the
    // rest of the level plays on without it.
    static void SwitchOff(eng::Component& component, const std::string& why);
    // The same as a warning, for content that is only incomplete (a missing effect, say).
    static void Warn(const eng::Component& component, const std::string& what);
};

} // namespace game
