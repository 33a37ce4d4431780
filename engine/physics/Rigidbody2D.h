#pragma once
// A Box2D body on a scene object. The physics step moves the object; code that moves the object's transform
// teleports the body there at the next step. Its colliders are those on its object and on descendants that
// have no Rigidbody2D of their own nearer to them.
//
// Box2D makes no contacts between two bodies that are not dynamic, so something code moves (a bullet, a
// moving saw) must still be dynamic to meet static ground and walls: give it a dynamic body with gravity
// scale 0 and move its transform (or set its velocity); a trigger collider keeps it from being pushed. A
// kinematic or static trigger does notice dynamic bodies.
//
// The body takes part while the component is enabled, its object active and `simulated` set. Angles are in
// degrees, angular velocity in degrees per second. Bodies never sleep.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

class b2Body;

namespace eng {

class Collider2D;
class PhysicsSystem;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Force: a continuous force, applied over the next physics step (a force F for one step changes the velocity
// by F / mass / 60). Impulse: an instant change of momentum.
enum class ForceMode2D { Force, Impulse };

template <> struct EnumNames<RigidbodyType2D> {
    static constexpr std::array<std::pair<RigidbodyType2D, const char*>, 3> VALUES = {
        {{RigidbodyType2D::Dynamic, "Dynamic"},
         {RigidbodyType2D::Kinematic, "Kinematic"},
         {RigidbodyType2D::Static, "Static"}}};
};

class Rigidbody2D : public Component {
public:
    static constexpr const char* TYPE_NAME = "Rigidbody2D";

    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return bodyType; }
    void SetBodyType(RigidbodyType2D value);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 value);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    // Torque about the centre of mass (Box2D's units: the angular velocity it adds is in radians).
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float value);
    bool FreezeRotation() const { return freezeRotation; }
    void SetFreezeRotation(bool value);
    bool Simulated() const { return simulated; }
    void SetSimulated(bool value);
    // Linear and angular damping.
    float Drag() const { return drag; }
    void SetDrag(float value);
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value);

    // The mass: the `mass` field, or with useAutoMass the colliders' area times their density.
    float Mass() const;
    void SetMass(float value);
    bool UseAutoMass() const { return useAutoMass; }
    void SetUseAutoMass(bool value);

    // Where the body is; setting these moves body and object at once.
    Vec2 Position() const;
    void SetPosition(Vec2 value);
    float Rotation() const;
    void SetRotation(float degrees);
    // Moves the body to the point during the next physics step, meeting what lies in between (for kinematic
    // bodies above all); its velocity is left as it was.
    void MovePosition(Vec2 target);
    void MoveRotation(float degrees);

    // The colliders that belong to this body now.
    std::vector<Collider2D*> AttachedColliders() const;

    static void Describe(TypeBuilder<Rigidbody2D>& t) {
        t.Field("bodyType", &Rigidbody2D::bodyType);
        t.Field("mass", &Rigidbody2D::mass);
        t.Field("useAutoMass", &Rigidbody2D::useAutoMass);
        t.Field("gravityScale", &Rigidbody2D::gravityScale);
        t.Field("freezeRotation", &Rigidbody2D::freezeRotation);
        t.Field("simulated", &Rigidbody2D::simulated);
        t.Field("drag", &Rigidbody2D::drag);
        t.Field("angularDrag", &Rigidbody2D::angularDrag);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsSystem;

    // The Box2D body, made on first need (null without a physics system).
    b2Body* Body() const;
    // Gives Box2D the mass: the field's, or the colliders' when useAutoMass.
    void ApplyMass();

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1;
    bool useAutoMass = false;
    float gravityScale = 1;
    bool freezeRotation = false;
    bool simulated = true;
    float drag = 0;
    float angularDrag = 0.05f;

    // Kept for a body that does not exist yet (no physics system, or not awake yet).
    Vec2 velocity;
    float angularVelocity = 0;

    mutable b2Body* body = nullptr;
    int systemIndex = -1;
    Vec2 seenPosition; // where the object stood when the physics world last agreed with it
    float seenRotation = 0;
    std::optional<Vec2> moveTarget;
    std::optional<float> rotationTarget;
    Vec2 velocityBeforeMove;
    float angularVelocityBeforeMove = 0;
};

} // namespace eng
