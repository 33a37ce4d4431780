#pragma once
// A medal: counted for the level by the first character to touch it, then gone. Marvik's clone may fetch
// medals too, which earns an achievement the first time.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace eng {
class GameObject;
}

namespace game {

class Medal : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "Medal";
    static constexpr const char* SOUND = "pick-medal";
    static constexpr float SOUND_VOLUME = 0.5f;
    static constexpr const char* ACHIEVEMENT_CLONE = "CLONE_PICK_MEDAL";
    // The clone is known by the name its component is registered under, so the medal needs nothing from the
    // abilities' code: registering the clone's component as "MarvikClone" is all it takes.
    static constexpr const char* CLONE_TYPE = "MarvikClone";

    static void Describe(eng::TypeBuilder<Medal>&) {}

    // True when the object carries Marvik's clone.
    static bool IsMarvikClone(const eng::GameObject& object);

    void OnTriggerEnter2D(eng::Collider2D* other) override;
};

} // namespace game
