#pragma once
// The base of everything that hurts on contact (saws, spikes, explosions): a trigger area that calls
// OnDamage on the listener of each body entering it, or of each body staying in it every physics step. A
// body on the damager's own layer is never hurt, so an enemy's explosion spares the enemies. A damage
// listener's own rules (invulnerability) make the repeated calls harmless, and silent, between hits.
#include "game/actors/ContactDamager.h"
#include "game/core/DamagerItemSO.h"

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace game {

class DamagerBehaviour : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "DamagerBehaviour";
    static constexpr const char* DEFAULT_SOUND = "flesh-hit";
    static constexpr float SOUND_VOLUME = 0.5f;

    // When set, its damage replaces `damage` at start.
    std::shared_ptr<DamagerItemSO> damagableItemSO;
    std::optional<ContactDamager> contactDamager;
    std::int32_t damage = 0;
    // true: once as a body enters; false: every physics step while it stays.
    bool isOnlyEnterDamage = true;
    // Played when a hit is taken; empty is silent.
    std::string sound = DEFAULT_SOUND;
    // Numbered variants of `sound`; 0 or less plays `sound` itself.
    std::int32_t soundRnd = 4;

    template <class B> static void Describe(B& t) {
        t.Field("damagableItemSO", &DamagerBehaviour::damagableItemSO);
        t.Field("damage", &DamagerBehaviour::damage);
        t.Field("isOnlyEnterDamage", &DamagerBehaviour::isOnlyEnterDamage);
        t.Field("sound", &DamagerBehaviour::sound);
        t.Field("soundRnd", &DamagerBehaviour::soundRnd);
    }

    void OnTriggerStay2D(eng::Collider2D* other) override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;

protected:
    void Start() override;
    // One hit on the body behind `other`; true when its listener took it.
    bool DamageBody(eng::Collider2D* other);
    void PlayHitSound();
};

} // namespace game
