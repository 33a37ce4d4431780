#pragma once
// Builds a level's content in the current scene from "Levels/" + the level's asset name: a Tiled map
// ("Levels/<name>.tmj") or an object template ("Levels/<name>.json"). A level with neither is an empty level,
// and that is not an error.

#include <string>

namespace eng {
class GameObject;
}

namespace game {

class LevelLoader {
public:
    static constexpr const char* LEVELS_FOLDER = "Levels/";

    // The level's root object, or none when the level has no content (or its content could not be read,
    // which the readers log).
    static eng::GameObject* Load(const std::string& levelName);
    // Whether the level has a content file at all (one that Load failing on is broken, not empty).
    static bool HasContent(const std::string& levelName);
};

} // namespace game
