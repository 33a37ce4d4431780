#pragma once
// A pit or a lava pool: whatever damage listener enters it dies at once, whatever its hit points and
// invulnerability. Its sound plays at most once per zone, for the first body that falls in.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

#include <cstdint>
#include <string>

namespace game {

class KillZone : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "KillZone";

    std::string soundName; // empty: silent
    std::int32_t rnd = 0;  // numbered variants of soundName; 0 or less plays it by its plain name
    float volume = 0.5f;
    bool played = false;

    static void Describe(eng::TypeBuilder<KillZone>& t) {
        t.Field("soundName", &KillZone::soundName).Field("rnd", &KillZone::rnd);
        t.Field("volume", &KillZone::volume).Field("played", &KillZone::played);
    }

    void OnTriggerEnter2D(eng::Collider2D* other) override;
};

} // namespace game
