#pragma once
// Two markers placed in levels. A trolling spot gives the joke achievement TROLLED to the first hero who
// walks into its area (a bullet, a crate or an enemy passing through gives nothing). The bonus level's marker
// names the secret level on its entrance: walking into its area there ends the level and plays the bonus one,
// and finding it is kept with the record, so the level selection offers it from then on; on the bonus
// level's own root it marks the level (completing "level-gorvanni" reaches GORVANNI, as the level says).
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace eng {
class Collider2D;
}

namespace game {

class AchievementTrolled : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "AchievementTrolled";
    static constexpr const char* KEY = "TROLLED";
    static void Describe(eng::TypeBuilder<AchievementTrolled>&) {}

    void OnTriggerEnter2D(eng::Collider2D* other) override;
};

class GorvanniLevel : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "GorvanniLevel";
    static constexpr const char* LEVEL = "SO/Levels/level-gorvanni";

    // An entrance: the level it leads to. Empty on the bonus level's own root, where it only marks the level.
    std::string level;

    static void Describe(eng::TypeBuilder<GorvanniLevel>& t) { t.Field("level", &GorvanniLevel::level); }

    void OnTriggerEnter2D(eng::Collider2D* other) override;

private:
    bool used = false;
};

} // namespace game
