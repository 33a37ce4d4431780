#pragma once
// Builds a level's content in the current scene from "Levels/" + the level's asset name: an object template
// ("Levels/<name>.json") or a Tiled map ("Levels/<name>.tmj", through the map builder once one is set). A
// level with neither is an empty level, and that is not an error.

#include <functional>
#include <string>

namespace eng {
class GameObject;
}

namespace game {

class LevelLoader {
public:
    static constexpr const char* LEVELS_FOLDER = "Levels/";

    // Turns a Tiled map's resource path into the level's root object (or none).
    using MapBuilder = std::function<eng::GameObject*(const std::string& mapPath)>;
    static void SetMapBuilder(MapBuilder builder);

    // The level's root object, or none when the level has no content.
    static eng::GameObject* Load(const std::string& levelName);

private:
    static MapBuilder& Builder();
};

} // namespace game
