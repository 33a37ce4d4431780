#pragma once
// A first-aid kit: heals the character that walks into it, unless that character is already at full hit
// points, in which case it stays for later. Kits belong to the first pass only.

#include "game/level/IFirstPassOnly.h"

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

#include <cstdint>

namespace game {

class AidKit : public eng::Component, public IFirstPassOnly {
public:
    static constexpr const char* TYPE_NAME = "AidKit";
    static constexpr const char* SOUND = "pick-heal";

    std::int32_t hp = 10;

    static void Describe(eng::TypeBuilder<AidKit>& t) { t.Field("hp", &AidKit::hp); }

    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void LeaveForSecondPass() override;
};

} // namespace game
