#pragma once
// Tuning constants the levels and the shop are built around.

#include <cstdint>

namespace game {

struct Data {
    static constexpr float maxSpeed = 5;      // running speed, units per second
    static constexpr float jumpVelocity = 13; // upward speed a jump sets
    static constexpr float maxFallSpeed =
        24; // the fastest a hero falls, units per second: a long drop stays readable
    static constexpr float DamageInvulnerabilityTime = 1.5f;
    static constexpr float damageForce = 10; // knock-back after a hit
    static constexpr float BlinkingSpeed = 10;
    static constexpr std::int32_t hpIncrease = 10; // maximum hit points per hit-point upgrade
    // Prices of the upgrade lines; the shop charges what the product descriptors hold, which follow these.
    static constexpr std::int32_t shopPriceHP1 = 15;
    static constexpr std::int32_t shopPriceHP2 = 25;
    static constexpr std::int32_t shopPriceAbility1 = 15;
    static constexpr std::int32_t shopPriceAbility2 = 25;
};

} // namespace game
