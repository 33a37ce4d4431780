#pragma once
// Who may take a pickup: the playable character (or Marvik's clone) behind the touching collider, found as
// the damage listener that also takes heals.

namespace eng {
class Collider2D;
class GameObject;
} // namespace eng

namespace game {

class IPlayerListener;

struct PickupTarget {
    // The character's object behind `collider` (its body's object), or none.
    static eng::GameObject* Object(eng::Collider2D* collider);
    // The character behind `collider`, or none when what touched is no character.
    static IPlayerListener* Listener(eng::Collider2D* collider);
    // Creates the pickup effect at the position of `pickup`, unrotated.
    static void SpawnEffect(eng::GameObject& pickup);
};

} // namespace game
