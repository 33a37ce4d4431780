#pragma once
// Base of the 2D colliders. A collider belongs to the Rigidbody2D on its own object or, failing that, on the
// nearest ancestor (a compound body: the children's shapes move with it and report through it); with none it
// gets a static body of its own, which follows its object when code moves it. The shape follows the object's
// scale, rotation and mirroring (a negative x scale mirrors it) relative to the body's object.
//
// The collider takes part while it is enabled and its object is active: enabling it, or activating its
// object, inside a trigger area counts as entering it; disabling or deactivating counts as leaving. Change
// shape, trigger flag or material through the setters (data sets the fields before the collider wakes):
// the new shape takes effect at once, and pairs that still overlap go on without a new enter.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BodyShape.h"

#include <string>
#include <vector>

class b2Body;
class b2Fixture;

namespace eng {

class PhysicsSystem;
class Rigidbody2D;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value);
    // Moves the shape within its object's local space.
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value);
    // The material: friction (mixed with the other's as the square root of their product) and bounciness
    // (the larger of the two wins).
    float Friction() const { return friction; }
    void SetFriction(float value);
    float Bounciness() const { return bounciness; }
    void SetBounciness(float value);
    // Mass per unit area, used when the body takes its mass from its colliders (Rigidbody2D::useAutoMass).
    float Density() const { return density; }
    void SetDensity(float value);

    // The body it belongs to, while it takes part in the simulation; null with a static body of its own.
    Rigidbody2D* AttachedRigidbody() const { return attached; }
    // True while it has shapes in the physics world.
    bool InSimulation() const { return !fixtures.empty(); }
    // The world-space box around the shape (empty while not in the simulation).
    Rect Bounds() const;

    template <class B> static void Describe(B& t) {
        t.Field("isTrigger", &Collider2D::isTrigger);
        t.Field("offset", &Collider2D::offset);
        t.Field("friction", &Collider2D::friction);
        t.Field("bounciness", &Collider2D::bounciness);
        t.Field("density", &Collider2D::density);
    }

protected:
    // The shape in the body's space: `frame` maps the object's local space there (the offset is not applied
    // yet). False when the geometry is unusable (no area, too few points): the collider then has no shape.
    virtual bool BuildShapes(const Affine2& frame, std::vector<BodyShape>& out) const = 0;
    // To be called after a change of the geometry.
    void Reshape();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool isTrigger = false;
    Vec2 offset;
    float friction = 0.4f;
    float bounciness = 0;
    float density = 1;

private:
    friend class PhysicsSystem;

    std::vector<b2Fixture*> fixtures;
    b2Body* ownBody = nullptr; // the static body of a collider without a Rigidbody2D
    Rigidbody2D* attached = nullptr;
    Affine2 shapeFrame;   // the object's local space in the body's space, when the shape was made
    Vec2 ownBodyPosition; // where the own body's object stood when last seen
    float ownBodyRotation = 0;
    int systemIndex = -1;
    bool mayHavePairs = false; // attached at some time and not forgotten since
};

} // namespace eng
