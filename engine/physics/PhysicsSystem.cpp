/*
 * Runs a Box2D world behind the engine's rigidbodies and colliders. Components are turned into
 * bodies and fixtures, and a fixture's user data points back to its collider. A fixed step pushes
 * moved transforms in, simulates, pulls the results out and then delivers contact events through
 * the tracker. Colliders and bodies store their own index in the system's lists, with -1 meaning
 * not listed, and many methods use that as their guard. The casts and overlap queries at the end
 * read the same Box2D world, so they see transforms as last pushed or simulated.
 */
#include "engine/physics/PhysicsSystem.h"
#include "engine/core/Services.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerSettings.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/Box2DConvert.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace eng {
namespace {

bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// CreateFixture stores the collider's address in the user data. A fixture made directly through
// NativeWorld need not carry one, so callers have to allow for null.
Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

// A mark for destruction on the collider or on its object already counts as gone, although the
// memory is still there.
bool Usable(const Collider2D* c) {
    return c && !c->IsMarkedForDestroy() && !c->gameObject()->IsMarkedForDestroy();
}

bool InMask(const Collider2D* c, unsigned mask) {
    int layer = c->gameObject()->Layer();
    // The range test comes first because shifting by a negative count or by the full width of the
    // mask is undefined.
    return layer >= 0 && layer < Layers::COUNT && ((mask >> layer) & 1u);
}

// The rotation is in degrees, as the transform gives it. Box2D works in radians, so it is
// multiplied by DEG2RAD on the way in.
struct Pose {
    Vec2 position;
    float rotation = 0;
};

Pose PoseOf(const GameObject* o) {
    return {o->transform().Position().XY(), o->transform().Rotation()};
}

// Within float noise: a body that turns recomputes its collider's frame from a fresh sine and cosine each
// step, and that must not count as a new shape.
bool Near(const Affine2& x, const Affine2& y) {
    // A scale that goes from 1 to 1.00002 is past LINEAR and counts as a new shape, while a shift
    // of 0.00005 is within SHIFT and does not.
    constexpr float LINEAR = 1e-5f, SHIFT = 1e-4f;
    return std::fabs(x.a - y.a) <= LINEAR && std::fabs(x.b - y.b) <= LINEAR &&
           std::fabs(x.c - y.c) <= LINEAR && std::fabs(x.d - y.d) <= LINEAR &&
           std::fabs(x.tx - y.tx) <= SHIFT && std::fabs(x.ty - y.ty) <= SHIFT;
}

// The collider's object's local space in the space of the body's object (position and rotation only: scale
// and mirroring stay in the shape).
Affine2 FrameOf(const Collider2D* c, const GameObject* bodyObject) {
    const Transform& t = c->transform();
    if (bodyObject == c->gameObject()) {
        // A root object's rotation and place are the body's own; what is left is its scale.
        if (!t.Parent()) return {t.LocalScale().x, 0, 0, t.LocalScale().y, 0, 0};
        // Undoing the world rotation leaves the scale and mirroring. For an object turned by 90
        // degrees with scale (2, 1), LocalToWorld sends the direction (1, 0) to (0, 2), and the
        // turn by -90 degrees brings that to (2, 0).
        Affine2 f = Affine2::FromTRS({0, 0}, -t.Rotation(), {1, 1}) * t.LocalToWorld();
        // The object's origin is the body's origin, so what remains of the world position must not
        // shift the shape.
        f.tx = 0;
        f.ty = 0;
        return f;
    }
    const Transform& bt = bodyObject->transform();
    // With the body unrotated at (10, 0) and the child at (12, 0), the shape ends up at (2, 0).
    // The inverse leaves out the body object's scale, so a scale inherited from it stays in the
    // child's shape.
    return Affine2::FromTRS(bt.Position().XY(), bt.Rotation(), {1, 1}).Inverse() * t.LocalToWorld();
}

b2Fixture* CreateFixture(b2Body* body, Collider2D& c, const BodyShape& s) {
    b2FixtureDef def;
    // Negative material values are raised to zero for Box2D only; the collider keeps what it was
    // given.
    def.friction = std::max(c.Friction(), 0.0f);
    def.restitution = std::max(c.Bounciness(), 0.0f);
    def.density = std::max(c.Density(), 0.0f);
    def.isSensor = c.IsTrigger();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    std::vector<b2Vec2> v;
    for (Vec2 p : s.points)
        v.push_back(ToB2(p));
    auto count = static_cast<int32>(v.size());
    switch (s.kind) {
    case BodyShape::Kind::Polygon: {
        b2PolygonShape polygon;
        polygon.Set(v.data(), count);
        // Box2D clones the shape inside CreateFixture, so a pointer to a local is enough here and
        // in the other cases.
        def.shape = &polygon;
        return body->CreateFixture(&def);
    }
    case BodyShape::Kind::Circle: {
        b2CircleShape circle;
        circle.m_p = ToB2(s.center);
        circle.m_radius = s.radius;
        def.shape = &circle;
        return body->CreateFixture(&def);
    }
    case BodyShape::Kind::Chain: {
        // The ghost vertices carry the end segments straight on, so the ends are as smooth as the inside.
        b2ChainShape chain;
        // For a chain that starts (0, 0), (1, 0) the ghost before it is 2 * (0, 0) - (1, 0) = (-1,
        // 0). This reads two points at each end, so it relies on AddChain refusing chains with
        // fewer than two distinct points.
        chain.CreateChain(v.data(), count, 2.0f * v[0] - v[1], 2.0f * v[v.size() - 1] - v[v.size() - 2]);
        def.shape = &chain;
        return body->CreateFixture(&def);
    }
    case BodyShape::Kind::Loop: {
        b2ChainShape chain;
        // CreateLoop joins the last vertex to the first itself, so the list needs no repeated
        // first point.
        chain.CreateLoop(v.data(), count);
        def.shape = &chain;
        return body->CreateFixture(&def);
    }
    }
    return nullptr;
}

} // namespace

struct PhysicsSystem::Native {
    class Filter : public b2ContactFilter {
    public:
        const CollisionMatrix* matrix = nullptr;

        // Two sensors meet only if both the trigger switch and the layer table allow it. A sensor
        // and a solid fixture, or two solid ones, need the table alone.
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
            Collider2D* ca = ColliderOf(a);
            Collider2D* cb = ColliderOf(b);
            if (!ca || !cb) return false;
            if (a->IsSensor() && b->IsSensor() && !matrix->TriggersMeetTriggers()) return false;
            return matrix->Collides(ca->gameObject()->Layer(), cb->gameObject()->Layer());
        }
    };

    class Listener : public b2ContactListener {
    public:
        // How fast the shapes of each contact closed in (B's velocity minus A's at the first point), as it
        // was before the step solved the contact; what a collision callback reports.
        std::unordered_map<const b2Contact*, b2Vec2> approach;

        // Box2D calls this during the step for touching contacts between solid fixtures, before it
        // solves them. Sensor contacts therefore have no entry in the map.
        void PreSolve(b2Contact* contact, const b2Manifold*) override {
            if (approach.count(contact)) return; // a later sub-step sees velocities already solved
            b2WorldManifold wm;
            contact->GetWorldManifold(&wm);
            b2Body* a = contact->GetFixtureA()->GetBody();
            b2Body* b = contact->GetFixtureB()->GetBody();
            b2Vec2 p = contact->GetManifold()->pointCount > 0 ? wm.points[0] : b->GetWorldCenter();
            approach.emplace(contact,
                             b->GetLinearVelocityFromWorldPoint(p) - a->GetLinearVelocityFromWorldPoint(p));
        }
    };

    // The world goes before the filter and listener it points to.
    Filter filter;
    Listener listener;
    // Members are destroyed in reverse order of declaration, so being last makes the world go
    // first.
    b2World world{ToB2(DEFAULT_GRAVITY)};
};

PhysicsSystem::PhysicsSystem(SystemHost& e)
    : engine(&e), world(&e.world()), native(std::make_unique<Native>()) {
    RegisterPhysicsTypes();
    if (world->GetServices().Find<PhysicsSystem>())
        Log::Warning("PhysicsSystem: a second physics system takes over from the first");
    world->GetServices().Provide(this);
    // The filter keeps a pointer to the system's own matrix, so later changes to the matrix reach
    // it without being passed on.
    native->filter.matrix = &matrix;
    native->world.SetAllowSleeping(false);
    native->world.SetContactFilter(&native->filter);
    native->world.SetContactListener(&native->listener);
    // The settings are loaded before Adopt, so colliders already in the world meet the right
    // matrix from their first contact.
    if (Resources* resources = e.services().Find<Resources>()) LoadLayerSettings(*resources);
    layerHook = world->onLayerChanged.Add([this](GameObject* o) { OnLayerChanged(o); });
    parentHook = world->onParentChanged.Add([this](GameObject* o) { ReattachBelow(o); });
    Adopt();
}

PhysicsSystem::~PhysicsSystem() {
    // A system dies before its engine (the host owns both in that order).
    engine->RemoveSystem(this);
    world->onLayerChanged.Remove(layerHook);
    world->onParentChanged.Remove(parentHook);
    world->GetServices().Withdraw(this);
    // The components can outlive the system. Clearing their pointers and indices keeps them from
    // reaching into the Box2D world, which is then freed as a whole, so no fixture or body has to
    // be destroyed singly.
    for (Collider2D* c : colliders) {
        c->fixtures.clear();
        c->ownBody = nullptr;
        c->attached = nullptr;
        c->systemIndex = -1;
    }
    for (Rigidbody2D* rb : bodies) {
        rb->body = nullptr;
        rb->systemIndex = -1;
    }
    colliders.clear();
    bodies.clear();
    native.reset();
}

Vec2 PhysicsSystem::Gravity() const {
    return FromB2(native->world.GetGravity());
}

void PhysicsSystem::SetGravity(Vec2 gravity) {
    native->world.SetGravity(ToB2(gravity));
}

int PhysicsSystem::BodyCount() const {
    return native->world.GetBodyCount();
}

b2World& PhysicsSystem::NativeWorld() {
    return native->world;
}

void PhysicsSystem::LoadLayerSettings(Resources& resources) {
    LayerSettings settings = LayerSettings::Load(resources);
    settings.ApplyNames();
    SetMatrix(settings.matrix);
}

void PhysicsSystem::SetMatrix(const CollisionMatrix& value) {
    matrix = value;
    Refilter();
}

void PhysicsSystem::SetLayerCollision(int layerA, int layerB, bool collide) {
    matrix.Set(layerA, layerB, collide);
    Refilter();
}

// Box2D does not ask the filter again about an existing contact unless its fixture is flagged.
// Without this, pairs made under the old rules would go on colliding.
void PhysicsSystem::Refilter() {
    for (Collider2D* c : colliders)
        RefilterCollider(c);
}

void PhysicsSystem::OnLayerChanged(GameObject* object) {
    // Filter and queries read the layer from the collider's own object, so colliders on child
    // objects are not affected by this change.
    for (Collider2D* c : object->GetComponents<Collider2D>())
        RefilterCollider(c);
}

void PhysicsSystem::RefilterCollider(Collider2D* c) {
    // The filter reads the layer from the object; Box2D only needs to look at the pairs again. Putting the
    // body where it is makes it look for new pairs at the start of the next step rather than at its end, so a
    // pair that may now meet is there a step sooner, as one made by enabling a collider is.
    for (b2Fixture* f : c->fixtures)
        f->Refilter();
    if (!c->fixtures.empty()) {
        b2Body* b = c->fixtures.front()->GetBody();
        b->SetTransform(b->GetPosition(), b->GetAngle());
    }
}

bool PhysicsSystem::Owns(const Component* component) const {
    return component->gameObject() && &component->gameObject()->GetWorld() == world;
}

// Takes in components that were enabled before there was a system to attach to. Bodies are made in
// a first pass so that in the second a collider finds its body ready and is not given a static
// body or left waiting.
void PhysicsSystem::Adopt() {
    std::vector<GameObject*> objects = world->Objects();
    for (GameObject* o : objects)
        for (auto& comp : o->Components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()); rb && rb->IsActiveAndEnabled())
                MakeBody(rb);
    for (GameObject* o : objects)
        for (auto& comp : o->Components())
            if (auto* c = dynamic_cast<Collider2D*>(comp.get()); c && c->IsActiveAndEnabled()) Attach(c);
}

// Walks from the collider's object towards the root and takes the first Rigidbody2D it meets.
// Whether that one is enabled is not asked, so a disabled body still claims its colliders.
// `excluded` is a body being taken down, which may sit on its object without being marked for
// destruction.
Rigidbody2D* PhysicsSystem::FindBodyFor(const Collider2D* collider, const Rigidbody2D* excluded) const {
    for (const GameObject* o = collider->gameObject(); o; o = o->Parent())
        for (auto& comp : o->Components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get());
                rb && rb != excluded && !rb->IsMarkedForDestroy())
                return rb;
    return nullptr;
}

GameObject* PhysicsSystem::BodyObjectOf(const Collider2D* collider) const {
    if (collider->attached) return collider->attached->gameObject();
    if (collider->ownBody) return collider->gameObject();
    // A disabled collider has lost both pointers but may still have exits to deliver. The search
    // finds the object that should hear of them.
    Rigidbody2D* rb = FindBodyFor(collider);
    return rb ? rb->gameObject() : collider->gameObject();
}

void PhysicsSystem::Attach(Collider2D* collider) {
    if (!Owns(collider) || collider->IsMarkedForDestroy()) return;
    // This stays set when the collider is merely disabled, so a later Forget still purges pairs
    // that wait for their exit.
    collider->mayHavePairs = true;
    if (collider->systemIndex < 0) {
        collider->systemIndex = static_cast<int>(colliders.size());
        colliders.push_back(collider);
    }
    // A collider that is already listed gets here too and is built anew.
    Rebuild(collider);
}

void PhysicsSystem::Detach(Collider2D* collider) {
    if (collider->systemIndex < 0) return;
    DestroyShapes(collider);
    // A collider that is only disabled keeps its pairs in the tracker. The next step no longer
    // finds them touching and reports the exits.
    if (!Usable(collider) && collider->mayHavePairs) {
        tracker.Purge(collider); // destroyed: no exit
        collider->mayHavePairs = false;
    }
    RemoveFromList(collider);
}

void PhysicsSystem::RemoveFromList(Collider2D* collider) {
    auto i = static_cast<size_t>(collider->systemIndex);
    // The last entry fills the gap, so removal takes constant time but changes the order. With
    // five colliders and index 1, entry 4 moves to 1. If the collider is itself the last entry,
    // the next line writes its old index back, which is why -1 is assigned at the very end.
    colliders[i] = colliders.back();
    colliders[i]->systemIndex = static_cast<int>(i);
    colliders.pop_back();
    collider->systemIndex = -1;
}

void PhysicsSystem::RemoveFromList(Rigidbody2D* rb) {
    auto i = static_cast<size_t>(rb->systemIndex);
    // The same swap as for colliders, so this must not run inside a loop over `bodies`.
    bodies[i] = bodies.back();
    bodies[i]->systemIndex = static_cast<int>(i);
    bodies.pop_back();
    rb->systemIndex = -1;
}

void PhysicsSystem::Forget(Collider2D* collider) {
    // Both OnDestroy and the destructor lead here. The second call finds index -1 and no pairs
    // flag, and does nothing.
    Detach(collider);
    // Scene unloads forget thousands of colliders, and templates are checked by building throwaway ones: the
    // pairs are searched only for colliders that can be in them.
    if (collider->mayHavePairs) tracker.Purge(collider);
    collider->mayHavePairs = false;
}

void PhysicsSystem::DestroyShapes(Collider2D* collider) {
    // The pointer is cleared below but still needed for the mass, which can be worked out only
    // when the fixtures are gone.
    Rigidbody2D* rb = collider->attached;
    for (b2Fixture* f : collider->fixtures)
        f->GetBody()->DestroyFixture(f);
    collider->fixtures.clear();
    if (collider->ownBody) native->world.DestroyBody(collider->ownBody);
    collider->ownBody = nullptr;
    collider->attached = nullptr;
    if (rb) rb->ApplyMass();
}

void PhysicsSystem::Rebuild(Collider2D* c) {
    RebuildExcept(c, nullptr);
}

void PhysicsSystem::RebuildExcept(Collider2D* c, const Rigidbody2D* excluded) {
    if (c->systemIndex < 0) return;
    // Box2D drops the contacts along with the old fixtures, but the tracker keeps its pairs, so an
    // overlap that outlasts the rebuild goes on as a stay.
    DestroyShapes(c);
    GameObject* o = c->gameObject();
    Rigidbody2D* rb = FindBodyFor(c, excluded);
    b2Body* body = nullptr;
    if (rb) {
        c->attached = rb;
        body = rb->Body();
        // The component is there but has no Box2D body yet, for instance because it has not been
        // enabled. The collider waits without shapes and with `attached` null, and MakeBody picks
        // it up through ReattachBelow.
        if (!body) {
            c->attached = nullptr;
            return;
        }
    } else {
        Pose p = PoseOf(o);
        b2BodyDef def;
        def.type = b2_staticBody;
        // Box2D asserts that position and angle are finite, so a bad pose falls back to the
        // origin. The raw pose is what gets remembered below, so the first finite one differs from
        // it and is pushed.
        def.position = ToB2(Finite(p.position) ? p.position : Vec2{});
        def.angle = std::isfinite(p.rotation) ? p.rotation * DEG2RAD : 0.0f;
        body = c->ownBody = native->world.CreateBody(&def);
        c->ownBodyPosition = p.position;
        c->ownBodyRotation = p.rotation;
    }
    // Kept so that PushTransforms can compare it with the current frame and tell when the shape is
    // out of date.
    c->shapeFrame = FrameOf(c, rb ? rb->gameObject() : o);
    std::vector<BodyShape> shapes;
    if (!c->BuildShapes(c->shapeFrame, shapes))
        Log::Warning(c->TypeName() + " on \"" + o->Name() +
                     "\": the shape has no area or too few distinct points; it touches nothing");
    for (const BodyShape& s : shapes)
        if (b2Fixture* f = CreateFixture(body, *c, s)) c->fixtures.push_back(f);
    // Adding a fixture with density makes Box2D recompute the body's mass, which would replace one
    // set by hand. The mass is therefore applied after the last fixture.
    if (rb) rb->ApplyMass();
}

void PhysicsSystem::MakeBody(Rigidbody2D* rb) {
    if (rb->body || !Owns(rb) || rb->IsMarkedForDestroy()) return;
    GameObject* o = rb->gameObject();
    Pose p = PoseOf(o);
    b2BodyDef def;
    def.type = ToB2(rb->bodyType);
    def.position = ToB2(Finite(p.position) ? p.position : Vec2{});
    def.angle = std::isfinite(p.rotation) ? p.rotation * DEG2RAD : 0.0f;
    def.linearVelocity = ToB2(rb->velocity);
    def.angularVelocity = rb->angularVelocity * DEG2RAD;
    def.linearDamping = rb->drag;
    def.angularDamping = rb->angularDrag;
    def.gravityScale = rb->gravityScale;
    def.fixedRotation = rb->freezeRotation;
    def.allowSleep = false;
    def.awake = true;
    def.enabled = rb->IsActiveAndEnabled() && rb->simulated;
    def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
    rb->body = native->world.CreateBody(&def);
    rb->systemIndex = static_cast<int>(bodies.size());
    bodies.push_back(rb);
    // The seen pose is the transform as last exchanged with Box2D. PushTransforms takes any
    // difference from it as a move made by code.
    rb->seenPosition = p.position;
    rb->seenRotation = p.rotation;
    rb->ApplyMass();
    // Colliders here and below may have static bodies of their own, belong to a body higher up, or
    // be waiting for this one. They move over now.
    ReattachBelow(o);
}

void PhysicsSystem::ReattachBelow(GameObject* object) {
    // Used for a new body and for a changed parent alike. A collider is rebuilt only if its
    // nearest body has changed; one on its own static body finds null and has null attached, so it
    // is left alone.
    for (Collider2D* c : object->GetComponentsInChildren<Collider2D>(true))
        if (c->systemIndex >= 0 && FindBodyFor(c) != c->attached) Rebuild(c);
}

void PhysicsSystem::RefreshBodyEnabled(Rigidbody2D* rb) {
    if (!rb->body) return;
    bool wanted = rb->IsActiveAndEnabled() && rb->simulated && !rb->IsMarkedForDestroy();
    if (wanted == rb->body->IsEnabled()) return;
    if (wanted) {
        // It comes back where its object is now, wherever that was moved to meanwhile.
        Pose p = PoseOf(rb->gameObject());
        if (Finite(p.position) && std::isfinite(p.rotation))
            rb->body->SetTransform(ToB2(p.position), p.rotation * DEG2RAD);
        rb->seenPosition = p.position;
        rb->seenRotation = p.rotation;
    }
    // Enabling comes after the placement because Box2D enters the fixtures into the broad-phase at
    // this moment, at the place where the body then is.
    rb->body->SetEnabled(wanted);
}

void PhysicsSystem::ForgetBody(Rigidbody2D* rb) {
    if (rb->systemIndex < 0 || !rb->body) return;
    // The loop only strips and collects. Rebuilding has to wait until the body is gone and off the
    // list.
    std::vector<Collider2D*> moved;
    for (Collider2D* c : colliders) {
        if (c->attached != rb) continue;
        // The shapes must go before the body. DestroyBody frees the fixtures still on it, which
        // would leave the colliders holding dead pointers.
        DestroyShapes(c);
        moved.push_back(c);
    }
    native->world.DestroyBody(rb->body);
    rb->body = nullptr;
    RemoveFromList(rb);
    // Colliders that stay behind belong to the next body up, or to bodies of their own.
    for (Collider2D* c : moved)
        if (Usable(c)) RebuildExcept(c, rb);
}

void PhysicsSystem::SyncTransforms() {
    PushTransforms();
}

void PhysicsSystem::PushTransforms() {
    for (Rigidbody2D* rb : bodies) {
        if (!rb->body->IsEnabled()) continue;
        Pose p = PoseOf(rb->gameObject());
        // The comparison is exact. It keeps results pulled after the last step from being pushed
        // back as if code had moved the object.
        if (p.position == rb->seenPosition && p.rotation == rb->seenRotation) continue;
        rb->seenPosition = p.position;
        rb->seenRotation = p.rotation;
        if (!Finite(p.position) || !std::isfinite(p.rotation)) {
            Log::Warning("Rigidbody2D on \"" + rb->gameObject()->Name() +
                         "\": moved to a place that is not a number");
            continue;
        }
        rb->body->SetTransform(ToB2(p.position), p.rotation * DEG2RAD);
    }
    for (Collider2D* c : colliders) {
        if (c->ownBody) {
            Pose p = PoseOf(c->gameObject());
            if ((p.position != c->ownBodyPosition || p.rotation != c->ownBodyRotation) &&
                Finite(p.position) && std::isfinite(p.rotation)) {
                c->ownBody->SetTransform(ToB2(p.position), p.rotation * DEG2RAD);
                c->ownBodyPosition = p.position;
                c->ownBodyRotation = p.rotation;
            }
        }
        // A collider that waits for its Rigidbody2D to get a body has no shape to compare. Rebuild
        // does not change the `colliders` list, so it can be called from within this loop.
        if (!c->attached && !c->ownBody) continue;
        // Scale, mirroring, or a child moved within its body: the shape is made anew.
        if (!Near(FrameOf(c, c->attached ? c->attached->gameObject() : c->gameObject()), c->shapeFrame))
            Rebuild(c);
    }
}

// Turns a requested move into the velocity that covers the distance in one step, so the body
// sweeps there and meets what lies between instead of appearing at the target. EndMoves has to
// follow the step to put the old velocity back.
void PhysicsSystem::StartMoves() {
    for (Rigidbody2D* rb : bodies) {
        if (!rb->moveTarget && !rb->rotationTarget) continue;
        b2Body* b = rb->body;
        if (rb->moveTarget) {
            rb->velocityBeforeMove = FromB2(b->GetLinearVelocity());
            Vec2 shift = *rb->moveTarget - FromB2(b->GetPosition());
            // Box2D moves a body at most b2_maxTranslation a step; farther than that the move is a jump.
            if (shift.Length() < 0.99f * b2_maxTranslation)
                b->SetLinearVelocity(ToB2(shift / STEP));
            else
                b->SetTransform(ToB2(*rb->moveTarget), b->GetAngle());
        }
        if (rb->rotationTarget) {
            rb->angularVelocityBeforeMove = b->GetAngularVelocity();
            b->SetAngularVelocity((*rb->rotationTarget * DEG2RAD - b->GetAngle()) / STEP);
        }
    }
}

// Without this the move's velocity would carry the body on in the next step. Whatever the solver
// did to a moved body's velocity during the step is dropped as well. The targets are cleared, so a
// move lasts one step.
void PhysicsSystem::EndMoves() {
    for (Rigidbody2D* rb : bodies) {
        if (rb->moveTarget) rb->body->SetLinearVelocity(ToB2(rb->velocityBeforeMove));
        if (rb->rotationTarget) rb->body->SetAngularVelocity(rb->angularVelocityBeforeMove);
        rb->moveTarget.reset();
        rb->rotationTarget.reset();
    }
}

void PhysicsSystem::Simulate() {
    // The map is keyed by contact address, and Box2D reuses the memory of destroyed contacts, so
    // entries must not survive into another step. It is emptied before the step because
    // CollectContacts still reads it afterwards.
    native->listener.approach.clear();
    native->world.Step(STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
}

void PhysicsSystem::PullTransforms() {
    for (Rigidbody2D* rb : bodies) {
        b2Body* b = rb->body;
        // For a static body the transform is the master and Box2D follows it, so there is nothing
        // to bring back.
        if (!b->IsEnabled() || b->GetType() == b2_staticBody) continue;
        Transform& t = rb->transform();
        t.SetPosition(FromB2(b->GetPosition()));
        t.SetRotation(b->GetAngle() * RAD2DEG);
        // Read back from the transform instead of taken from Box2D: conversions on the way can
        // change the last digits, and the next push would then mistake the difference for a move.
        rb->seenPosition = t.Position().XY();
        rb->seenRotation = t.Rotation();
    }
}

void PhysicsSystem::CollectContacts() {
    tracker.Begin();
    for (b2Contact* ct = native->world.GetContactList(); ct; ct = ct->GetNext()) {
        // Box2D's list also holds pairs whose bounding boxes overlap while the shapes are still
        // apart.
        if (!ct->IsTouching()) continue;
        b2Fixture* fa = ct->GetFixtureA();
        b2Fixture* fb = ct->GetFixtureB();
        Collider2D* ca = ColliderOf(fa);
        Collider2D* cb = ColliderOf(fb);
        if (!ca || !cb) continue;
        bool trigger = fa->IsSensor() || fb->IsSensor();
        ContactPoint2D points[b2_maxManifoldPoints];
        int count = 0;
        Vec2 normal, approach;
        // Sensor contacts have no manifold, so a trigger pair goes to the tracker with no points
        // and with zero normal and velocity.
        if (!trigger) {
            b2WorldManifold wm;
            ct->GetWorldManifold(&wm);
            count = ct->GetManifold()->pointCount;
            normal = FromB2(wm.normal);
            for (int i = 0; i < count; ++i)
                points[i] = {FromB2(wm.points[i]), normal, wm.separations[i]};
            auto it = native->listener.approach.find(ct);
            if (it != native->listener.approach.end()) {
                approach = FromB2(it->second);
            } else {
                // PreSolve left no entry for this contact, so the bodies' velocities after the
                // step stand in, without the share that comes from rotation.
                b2Body* a = fa->GetBody();
                b2Body* b = fb->GetBody();
                approach = FromB2(b->GetLinearVelocity() - a->GetLinearVelocity());
            }
        }
        tracker.Add(ca, cb, trigger, points, count, normal, approach);
    }
}

// The order matters. Moves made by code go in before the step. Velocities are restored and
// transforms pulled before any callback runs, so callbacks see the finished state. Contacts are
// collected before delivery because callbacks may destroy fixtures, and delivery happens outside
// the Box2D step, during which its world is locked against such changes.
void PhysicsSystem::FixedStep() {
    PushTransforms();
    StartMoves();
    Simulate();
    EndMoves();
    PullTransforms();
    CollectContacts();
    Deliver(tracker.Finish());
}

void PhysicsSystem::Deliver(std::vector<ContactTracker::Event>& events) {
    // Both sides of one event are told before the next event. The events are passed by reference,
    // so when a callback destroys a collider and Purge voids its events, the checks in DeliverSide
    // notice.
    for (size_t i = 0; i < events.size(); ++i) {
        DeliverSide(events[i], false);
        DeliverSide(events[i], true);
    }
}

void PhysicsSystem::DeliverSide(const ContactTracker::Event& e, bool sideB) {
    if (!e.a || !e.b) return;
    Collider2D* self = sideB ? e.b : e.a;
    Collider2D* other = sideB ? e.a : e.b;
    if (!Usable(self) || !Usable(other)) return;

    Collision2D collision;
    if (!e.trigger) {
        // Stored from a towards b; each side is told from the other towards itself.
        float towardsSelf = sideB ? 1.0f : -1.0f;
        collision.collider = other;
        collision.rigidbody = other->AttachedRigidbody();
        collision.gameObject = collision.rigidbody ? collision.rigidbody->gameObject() : other->gameObject();
        collision.ownCollider = self;
        collision.ownRigidbody = self->AttachedRigidbody();
        collision.normal = e.normal * towardsSelf;
        // Stored is b's velocity minus a's, and a receiver wants the other's minus its own. For a
        // box b falling at 5 onto ground a, (0, -5) is stored; the box is told (0, 5) and the
        // ground (0, -5).
        collision.relativeVelocity = sideB ? -e.relativeVelocity : e.relativeVelocity;
        const auto& all = tracker.Points();
        // The points are copied because their normals are flipped per side, and the tracker's own
        // must stay as they are for the other side. The buffer is reused by the next delivery,
        // which is why the contacts are valid only during the call.
        sidePoints.assign(all.begin() + e.firstPoint, all.begin() + e.firstPoint + e.pointCount);
        for (ContactPoint2D& p : sidePoints)
            p.normal = p.normal * towardsSelf;
        collision.contacts = sidePoints;
    }

    // The collider's own object hears of the event first, then the object of its body; when they
    // are the same it is told once.
    GameObject* objects[2] = {self->gameObject(), BodyObjectOf(self)};
    int objectCount = objects[1] == objects[0] ? 1 : 2;
    for (int k = 0; k < objectCount; ++k) {
        GameObject* o = objects[k];
        // The components are listed beforehand because a callback may add or remove some, which
        // would upset a loop over the object's own list.
        receivers.clear();
        for (auto& comp : o->Components())
            receivers.push_back(comp.get());
        for (Component* r : receivers) {
            // A callback may have destroyed either side (the event is then void) or marked it.
            if (!e.a || !Usable(self) || !Usable(other)) return;
            if (o->IsMarkedForDestroy()) break;
            if (r->IsMarkedForDestroy() || !r->IsActiveAndEnabled()) continue;
            switch (e.phase) {
            case ContactTracker::Phase::Enter:
                e.trigger ? r->OnTriggerEnter2D(other) : r->OnCollisionEnter2D(collision);
                break;
            case ContactTracker::Phase::Stay:
                e.trigger ? r->OnTriggerStay2D(other) : r->OnCollisionStay2D(collision);
                break;
            case ContactTracker::Phase::Exit:
                e.trigger ? r->OnTriggerExit2D(other) : r->OnCollisionExit2D(collision);
                break;
            }
        }
    }
}

} // namespace eng

// Queries.
namespace eng {
namespace {

// Collects the fixtures whose broad-phase boxes meet the query box; returning true keeps the query
// going. A chain has one box per segment and can be reported several times, and those repeats are
// dropped by SortByCreation.
class FixtureGatherer : public b2QueryCallback {
public:
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
    }
};

// One pass down the broad-phase tree finds both a collider the cast starts in and the nearest one it meets.
class SegmentCast {
public:
    // `from` must be the start of the segment that is cast, since the test for being inside uses
    // it.
    SegmentCast(const b2BroadPhase& tree, unsigned layerMask, b2Vec2 from)
        : broadPhase(tree), mask(layerMask), start(from) {}

    b2Fixture* inside = nullptr; // a collider holding the start: it is hit there, whatever lies farther on
    b2Fixture* nearest = nullptr;
    b2Vec2 normal;
    // Real fractions run from 0 to 1, so the first hit always beats 2, and `nearest` is not read
    // while it is still null.
    float fraction = 2;

    // The return value steers the tree walk: a negative number leaves the segment as it is, a
    // positive one cuts it to that fraction, and zero would end the cast.
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        auto* proxy = static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
        b2Fixture* f = proxy->fixture;
        Collider2D* c = ColliderOf(f);
        if (!Usable(c) || f->IsSensor() || !InMask(c, mask)) return -1; // passed through
        // Chains have no inside in Box2D, so this is never true for them.
        if (f->TestPoint(start)) {
            if (!inside || c->CreationIndex() < ColliderOf(inside)->CreationIndex()) inside = f;
            // Zero would stop the walk before a collider made earlier that also holds the start
            // could be seen. The smallest positive value shrinks the segment to almost nothing and
            // lets the walk go on.
            return std::numeric_limits<float>::min(); // from now on only what else holds the start matters
        }
        if (inside) return -1;
        b2RayCastOutput out;
        if (!f->RayCast(&out, input, proxy->childIndex)) return -1;
        // Equal distances go to the collider made first, whatever order the tree reports them in.
        if (out.fraction < fraction ||
            (out.fraction == fraction && c->CreationIndex() < ColliderOf(nearest)->CreationIndex())) {
            nearest = f;
            normal = out.normal;
            fraction = out.fraction;
        }
        // Cuts the segment at this hit, so the walk can skip whatever lies farther away.
        return out.fraction;
    }

private:
    const b2BroadPhase& broadPhase;
    unsigned mask;
    b2Vec2 start;
};

bool Eligible(b2Fixture* f, unsigned mask, bool includeTriggers) {
    Collider2D* c = ColliderOf(f);
    return Usable(c) && InMask(c, mask) && (includeTriggers || !f->IsSensor());
}

void SortByCreation(std::vector<Collider2D*>& list) {
    // Sorting comes first because std::unique drops only neighbours that are equal, and a collider
    // with several fixtures can appear several times.
    std::sort(list.begin(), list.end(), [](const Collider2D* l, const Collider2D* r) {
        return l->CreationIndex() < r->CreationIndex();
    });
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

} // namespace

RaycastHit2D PhysicsSystem::Linecast(Vec2 start, Vec2 end, unsigned layerMask) const {
    RaycastHit2D hit;
    Vec2 along = end - start;
    float length = along.Length();
    // A segment this short has no usable direction, and Box2D asserts that a cast has length.
    if (!Finite(start) || !Finite(end) || !(length > 1e-6f)) return hit;
    if (length > MAX_CAST_DISTANCE) {
        // A cast four times too long keeps a quarter of `along`, so it ends exactly at the limit.
        end = start + along * (MAX_CAST_DISTANCE / length);
        length = MAX_CAST_DISTANCE;
    }
    // The cast goes to the broad-phase directly because b2World::RayCast reports surfaces that are
    // crossed and says nothing of a shape the start lies in.
    SegmentCast cast(native->world.GetContactManager().m_broadPhase, layerMask, ToB2(start));
    b2RayCastInput input;
    input.p1 = ToB2(start);
    input.p2 = ToB2(end);
    input.maxFraction = 1;
    native->world.GetContactManager().m_broadPhase.RayCast(&cast, input);
    if (cast.inside) {
        hit.point = start;
        hit.normal = -(along / length);
        hit.collider = ColliderOf(cast.inside);
    } else if (cast.nearest) {
        hit.fraction = cast.fraction;
        hit.point = start + (end - start) * cast.fraction;
        hit.normal = FromB2(cast.normal);
        hit.distance = cast.fraction * length;
        hit.collider = ColliderOf(cast.nearest);
    } else {
        return hit;
    }
    hit.rigidbody = hit.collider->AttachedRigidbody();
    hit.gameObject = hit.collider->gameObject();
    return hit;
}

RaycastHit2D PhysicsSystem::Raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask) const {
    Vec2 unit = direction.Normalized();
    // The negated comparison turns away zero, negative and not-a-number distances alike.
    if (unit == Vec2{} || !(distance > 0)) return {};
    // An infinite distance, the default in Physics2D, has to be cut before it is multiplied: zero
    // times infinity is not a number, and Linecast would refuse the end point.
    return Linecast(origin, origin + unit * std::min(distance, MAX_CAST_DISTANCE), layerMask);
}

std::vector<Collider2D*> PhysicsSystem::Overlap(const b2Shape& shape, unsigned layerMask,
                                                bool includeTriggers) const {
    // The query shape is already given in world coordinates, so its transform is the identity.
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    shape.ComputeAABB(&box, identity, 0);
    FixtureGatherer gather;
    native->world.QueryAABB(&gather, box);
    std::vector<Collider2D*> out;
    for (b2Fixture* f : gather.found) {
        if (!Eligible(f, layerMask, includeTriggers)) continue;
        // The gathered boxes only roughly enclose the shapes, so each child is tested exactly. One
        // overlapping child is enough for the collider to count.
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            if (b2TestOverlap(&shape, 0, f->GetShape(), child, identity, f->GetBody()->GetTransform())) {
                out.push_back(ColliderOf(f));
                break;
            }
        }
    }
    SortByCreation(out);
    return out;
}

std::vector<Collider2D*> PhysicsSystem::OverlapCircleAll(Vec2 center, float radius, unsigned layerMask,
                                                         bool includeTriggers) const {
    // Infinity passes the test for being above zero and needs its own check.
    if (!Finite(center) || !(radius > 0) || !std::isfinite(radius)) return {};
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = radius;
    return Overlap(circle, layerMask, includeTriggers);
}

std::vector<Collider2D*> PhysicsSystem::OverlapBoxAll(Vec2 center, Vec2 size, float angle, unsigned layerMask,
                                                      bool includeTriggers) const {
    if (!Finite(center) || !Finite(size) || !(size.x > 0) || !(size.y > 0) || !std::isfinite(angle))
        return {};
    b2PolygonShape box;
    // SetAsBox takes half sizes and radians: a box of 2 by 1 turned by 90 degrees goes in as 1,
    // 0.5 and about 1.57.
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f, ToB2(center), angle * DEG2RAD);
    box.m_radius = 0; // exactly the box asked for, without the skin Box2D gives its own polygons
    return Overlap(box, layerMask, includeTriggers);
}

} // namespace eng
