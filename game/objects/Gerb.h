#pragma once
// The level's emblem at the end of the way: the character that takes it completes the level.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class Gerb : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "Gerb";
    static constexpr const char* SOUND = "pick";
    static constexpr float SOUND_VOLUME = 0.5f;

    static void Describe(eng::TypeBuilder<Gerb>&) {}

    void OnTriggerEnter2D(eng::Collider2D* other) override;
};

} // namespace game
