#pragma once
// How hazards find whom they touch: the object of the body behind a collider (the character, not the child
// that carries one of its shapes) and the damage listener on it.
namespace eng {
class Collider2D;
class GameObject;
} // namespace eng

namespace game {

class IDamageListener;

struct DamageTarget {
    // The object of the collider's body, or the collider's own object when it has no body.
    static eng::GameObject* BodyObject(eng::Collider2D* collider);
    // The listener on that object, or none.
    static IDamageListener* Listener(eng::GameObject* object);
};

} // namespace game
