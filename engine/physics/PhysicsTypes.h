#pragma once
// Makes the physics components known by name, with their fields, so templates, scenes and levels add and set
// them from data: Rigidbody2D, BoxCollider2D, CircleCollider2D, PolygonCollider2D, EdgeCollider2D and
// ChainCollider2D. Safe to call more than once; the physics system calls it when it starts.

namespace eng {

void RegisterPhysicsTypes();

} // namespace eng
