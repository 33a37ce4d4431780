/*
 * Keeps a scene object's physics settings in its own fields and mirrors them into a Box2D body
 * that the physics system makes on first need. The setters store the value first and then pass it
 * to the body, so the fields still hold the settings while no physics system is there. Velocity,
 * position and rotation are read from the body once it exists, and from the fields or the
 * transform before that. Whatever makes Box2D recompute the mass has to be followed by ApplyMass,
 * or the `mass` field loses its effect.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"

#include "engine/physics/Box2DConvert.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace eng {
namespace {

// Box2D refuses masses of zero; this is the least it is given.
constexpr float MIN_MASS = 1e-4f;

} // namespace

// Both this and OnDestroy call ForgetBody, so the system can get the call twice for one component.
// The lookup is checked because the system may already be gone.
Rigidbody2D::~Rigidbody2D() {
    if (PhysicsSystem* s = FindService<PhysicsSystem>()) s->ForgetBody(this);
}

// Const so that readers can call it; the cast is there because MakeBody takes a mutable component.
// It can still return null, so callers check the result.
b2Body* Rigidbody2D::Body() const {
    if (!body)
        if (PhysicsSystem* s = FindService<PhysicsSystem>()) s->MakeBody(const_cast<Rigidbody2D*>(this));
    return body;
}

void Rigidbody2D::OnEnable() {
    Body();
    if (PhysicsSystem* s = FindService<PhysicsSystem>()) s->RefreshBodyEnabled(this);
}

void Rigidbody2D::OnDisable() {
    // Unlike OnEnable, this does not ask for Body(), so disabling never creates one.
    if (PhysicsSystem* s = FindService<PhysicsSystem>()) s->RefreshBodyEnabled(this);
}

void Rigidbody2D::OnDestroy() {
    if (PhysicsSystem* s = FindService<PhysicsSystem>()) s->ForgetBody(this);
}

void Rigidbody2D::ApplyMass() {
    if (!body || body->GetType() != b2_dynamicBody) return;
    // Starts again from the colliders' own mass, so repeated calls do not scale an already scaled
    // value. With useAutoMass that result stands.
    body->ResetMassData();
    if (useAutoMass) return;
    // The colliders give the centre and the spread of the mass; the field gives the amount.
    b2MassData data;
    body->GetMassData(&data);
    float target = std::max(mass, MIN_MASS);
    float offCentre = b2Dot(data.center, data.center);
    // Box2D gives the inertia about the body's origin. The part due to the centre's offset is
    // taken off, the rest is scaled by the change of mass, and the offset part is added back for
    // the new mass. With mass 2, inertia 5 and the centre 1 away, the central part is 3; a target
    // of 4 gives 3 * 4 / 2 + 4 * 1 = 10. With rotation frozen the central part is 0, and so is the
    // result.
    float centralInertia = data.I - data.mass * offCentre;
    data.I =
        (centralInertia > 0 && data.mass > 0) ? centralInertia * target / data.mass + target * offCentre : 0;
    data.mass = target;
    body->SetMassData(&data);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D value) {
    bodyType = value;
    if (b2Body* b = Body()) {
        b->SetType(ToB2(value));
        // Box2D drops the body's contacts; putting it where it is has them found again before the next step
        // rather than after it, so the pairs that still touch go on without a gap.
        b->SetTransform(b->GetPosition(), b->GetAngle());
        // SetType has Box2D recompute the mass from the colliders, so the field's mass is put
        // back.
        ApplyMass();
    }
}

Vec2 Rigidbody2D::Velocity() const {
    // Reads `body` directly, so asking for the velocity does not create a body.
    return body ? FromB2(body->GetLinearVelocity()) : velocity;
}

void Rigidbody2D::SetVelocity(Vec2 value) {
    velocity = value;
    if (b2Body* b = Body()) b->SetLinearVelocity(ToB2(value));
}

float Rigidbody2D::AngularVelocity() const {
    return body ? body->GetAngularVelocity() * RAD2DEG : angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity = degreesPerSecond;
    if (b2Body* b = Body()) b->SetAngularVelocity(degreesPerSecond * DEG2RAD);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    b2Body* b = Body();
    if (!b) {
        // Without a physics world an impulse still has a defined effect on the velocity kept here.
        if (mode == ForceMode2D::Impulse) velocity += force / std::max(mass, MIN_MASS);
        // A continuous force has no step to act over here, so Force mode does nothing. An impulse
        // of 6 on a mass of 2 has added 3 to the velocity.
        return;
    }
    if (mode == ForceMode2D::Impulse)
        b->ApplyLinearImpulseToCenter(ToB2(force), true);
    else
        b->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    b2Body* b = Body();
    if (!b) {
        // Only the linear part survives without a body: the point of application is dropped.
        AddForce(force, mode);
        return;
    }
    if (mode == ForceMode2D::Impulse)
        b->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
    else
        b->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    b2Body* b = Body();
    if (!b) return;
    if (mode == ForceMode2D::Impulse)
        b->ApplyAngularImpulse(torque, true);
    else
        b->ApplyTorque(torque, true);
}

void Rigidbody2D::SetGravityScale(float value) {
    gravityScale = value;
    if (b2Body* b = Body()) b->SetGravityScale(value);
}

void Rigidbody2D::SetFreezeRotation(bool value) {
    freezeRotation = value;
    if (b2Body* b = Body()) {
        b->SetFixedRotation(value); // resets the mass to the colliders' own
        ApplyMass();
    }
}

void Rigidbody2D::SetSimulated(bool value) {
    simulated = value;
    Body();
    if (PhysicsSystem* s = FindService<PhysicsSystem>()) s->RefreshBodyEnabled(this);
}

void Rigidbody2D::SetDrag(float value) {
    drag = value;
    if (b2Body* b = Body()) b->SetLinearDamping(value);
}

void Rigidbody2D::SetAngularDrag(float value) {
    angularDrag = value;
    if (b2Body* b = Body()) b->SetAngularDamping(value);
}

float Rigidbody2D::Mass() const {
    // Box2D gives mass to dynamic bodies alone, so the other types report the field.
    if (body && body->GetType() == b2_dynamicBody) return body->GetMass();
    return mass;
}

void Rigidbody2D::SetMass(float value) {
    mass = std::max(value, MIN_MASS);
    // The body is made first because ApplyMass returns early without one.
    Body();
    ApplyMass();
}

void Rigidbody2D::SetUseAutoMass(bool value) {
    useAutoMass = value;
    Body();
    ApplyMass();
}

Vec2 Rigidbody2D::Position() const {
    return body ? FromB2(body->GetPosition()) : transform().Position().XY();
}

void Rigidbody2D::SetPosition(Vec2 value) {
    Transform& t = transform();
    t.SetPosition(value);
    if (b2Body* b = Body()) {
        b->SetTransform(ToB2(value), b->GetAngle());
        // Records the move as already agreed, so it does not look like a teleport by other code.
        // It is read back from the transform, which is what later readings will return.
        seenPosition = t.Position().XY();
    }
}

float Rigidbody2D::Rotation() const {
    return body ? body->GetAngle() * RAD2DEG : transform().Rotation();
}

void Rigidbody2D::SetRotation(float degrees) {
    Transform& t = transform();
    t.SetRotation(degrees);
    if (b2Body* b = Body()) {
        b->SetTransform(b->GetPosition(), degrees * DEG2RAD);
        seenRotation = t.Rotation();
    }
}

void Rigidbody2D::MovePosition(Vec2 target) {
    // Only the latest target is kept: a second call before the step replaces the first. Without a
    // body there is no step to wait for, so the object moves at once.
    if (Body())
        moveTarget = target;
    else
        SetPosition(target);
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (Body())
        rotationTarget = degrees;
    else
        SetRotation(degrees);
}

std::vector<Collider2D*> Rigidbody2D::AttachedColliders() const {
    std::vector<Collider2D*> out;
    for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>(true))
        if (c->AttachedRigidbody() == this) out.push_back(c);
    return out;
}

} // namespace eng
