#pragma once
// Which physics layers meet: a symmetric 32 x 32 table, plus whether two trigger areas notice each other.
// The project's own rules are the defaults; assets/Physics/Layers.json states the same rules for the game
// (a test keeps the two equal).

#include "engine/core/Layers.h"

#include <array>
#include <cstdint>

namespace eng {

class CollisionMatrix {
public:
    // The project's layer numbers, for the defaults (names may be changed by the settings file).
    static constexpr int DEFAULT = 0;
    static constexpr int TRANSPARENT_FX = 1;
    static constexpr int IGNORE_RAYCAST = 2;
    static constexpr int WATER = 4;
    static constexpr int UI = 5;
    static constexpr int GROUND = 8;
    static constexpr int MOVABLE = 9;
    static constexpr int PLAYER = 10;
    static constexpr int ENEMY = 11;
    static constexpr int PICKUP = 12;
    static constexpr int DETECTOR = 13;
    static constexpr int DEAD = 14;
    static constexpr int EFFECT = 15;
    static constexpr int ENEMY_PROJECTILE = 16;

    // Nothing collides with anything.
    CollisionMatrix() = default;
    // The project's rules: the solid world (Default, TransparentFX, Ignore Raycast, Water, Ground, Movable,
    // Player, Enemy) collides within itself, except that characters pass through each other (so a character
    // switch or a clone never shoves the one already standing there); pickups and detectors meet characters
    // only; a dead character meets Ground and Movable only; UI and effects meet nothing. Two trigger areas
    // never notice each other, so bullets pass through pickups and detectors.
    static CollisionMatrix ProjectDefaults();

    bool Collides(int a, int b) const;
    void Set(int a, int b, bool collide);
    // The layers that `layer` collides with, one bit each.
    std::uint32_t Row(int layer) const;

    bool TriggersMeetTriggers() const { return triggersMeetTriggers; }
    void SetTriggersMeetTriggers(bool value) { triggersMeetTriggers = value; }

    bool operator==(const CollisionMatrix&) const = default;

private:
    static bool Valid(int layer) { return layer >= 0 && layer < Layers::COUNT; }

    std::array<std::uint32_t, Layers::COUNT> rows{};
    bool triggersMeetTriggers = false;
};

} // namespace eng
