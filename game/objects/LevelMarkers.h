#pragma once
// Two markers placed in levels. A trolling spot gives the joke achievement TROLLED to the first hero who
// walks into its area (a bullet, a crate or an enemy passing through gives nothing). The bonus level's
// marker, given a level, is its hidden entrance: the first hero who walks (or falls) into its area leaves the
// level for that one. Without a level it only marks the bonus level itself (completing "level-gorvanni"
// reaches GORVANNI, as the level controller says); once completed, the level selection offers it.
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
