#pragma once
// The 2D physics of an engine: a Box2D world, the bodies and colliders of the scene objects, the layer
// collision rules, and the trigger and collision callbacks. One lives per engine, provided to its world's
// services; the host creates it after the engine, adds it as a system and destroys it before the engine.
//
// Each fixed step: transforms that code moved are pushed into their bodies (a teleport), Box2D steps 1/60 s,
// the bodies' places are written back to their objects, and the callbacks of the step are delivered: every
// enter, then every stay, then every exit.
//
// Trigger callbacks go to the components of the trigger collider's object and of the object whose collider
// touched it; collision callbacks to the components of each collider's object. Each side is also told on the
// object of its collider's body when that is an ancestor (a compound body). Only enabled components of
// active objects are called; an object marked for destruction gets no further callbacks, even later in the
// same delivery, and nobody is told about it any more (destroying sends no exit). Disabling or deactivating
// a collider sends exits at the next step; enabling one, activating its object or moving it to a layer that
// meets the other sends enters. Stay comes every step for every touching pair. Two trigger areas never
// notice each other unless the layer settings say so. Callbacks describe what changed from one step to the
// next, so a collider switched off and on again between two steps neither leaves nor enters.
//
// Box2D moves a body at most 2 units a step (120 units a second); MovePosition jumps when asked for more.
//
// Queries (through Physics2D) see colliders where the last step left them, plus those enabled since;
// SyncTransforms brings in what code has moved in between.

#include "engine/core/Delegate.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/RaycastHit2D.h"

#include <memory>
#include <vector>

class b2Shape;
class b2World;

namespace eng {

class Collider2D;
class Component;
class GameObject;
class Resources;
class Rigidbody2D;
class World;

class PhysicsSystem : public ISystem {
public:
    static constexpr float STEP = static_cast<float>(Clock::FRAME_SECONDS);
    static constexpr int VELOCITY_ITERATIONS = 8;
    static constexpr int POSITION_ITERATIONS = 3;
    static constexpr Vec2 DEFAULT_GRAVITY{0, -9.81f};
    // Casts longer than this are cut to it (Box2D needs finite ends).
    static constexpr float MAX_CAST_DISTANCE = 100000;

    // Reads the layer settings from the engine's resource root and takes in the colliders that already exist.
    explicit PhysicsSystem(SystemHost& engine);
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    void FixedStep() override;

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);

    // Layer names and the collision matrix from Physics/Layers.json (see LayerSettings).
    void LoadLayerSettings(Resources& resources);
    const CollisionMatrix& Matrix() const { return matrix; }
    // Takes effect at once on every collider.
    void SetMatrix(const CollisionMatrix& value);
    void SetLayerCollision(int layerA, int layerB, bool collide);

    // Pushes transforms that code has moved into the bodies now.
    void SyncTransforms();

    // Queries, for Physics2D. Casts ignore triggers and report the nearest hit; a cast that starts inside a
    // collider hits it there (fraction 0, normal against the direction).
    RaycastHit2D Linecast(Vec2 start, Vec2 end, unsigned layerMask) const;
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask) const;
    // Colliders in creation order.
    std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, unsigned layerMask,
                                              bool includeTriggers) const;
    std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angle, unsigned layerMask,
                                           bool includeTriggers) const;

    // For diagnostics and tools (a debug drawing, say).
    int BodyCount() const;
    b2World& NativeWorld();

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    struct Native;

    bool Owns(const Component* component) const;
    // A collider that became enabled and active: it gets its shapes.
    void Attach(Collider2D* collider);
    // A collider that stops taking part (disabled, deactivated, or destroyed).
    void Detach(Collider2D* collider);
    // A collider being destroyed: no exit for its pairs.
    void Forget(Collider2D* collider);
    // Remakes the shapes of a collider that takes part.
    void Rebuild(Collider2D* collider);
    // The same, passing over a body that is going away.
    void RebuildExcept(Collider2D* collider, const Rigidbody2D* excluded);
    void DestroyShapes(Collider2D* collider);
    void RemoveFromList(Collider2D* collider);
    void RemoveFromList(Rigidbody2D* body);
    Rigidbody2D* FindBodyFor(const Collider2D* collider, const Rigidbody2D* excluded = nullptr) const;
    GameObject* BodyObjectOf(const Collider2D* collider) const;

    void MakeBody(Rigidbody2D* body);
    void RefreshBodyEnabled(Rigidbody2D* body);
    void ForgetBody(Rigidbody2D* body);
    // Colliders below the object whose nearest body is not the one they have (after a new body or parent).
    void ReattachBelow(GameObject* object);

    void Adopt();
    void OnLayerChanged(GameObject* object);
    void Refilter();
    void RefilterCollider(Collider2D* collider);
    void PushTransforms();
    void StartMoves();
    void Simulate();
    void EndMoves();
    void PullTransforms();
    void CollectContacts();
    void Deliver(std::vector<ContactTracker::Event>& events);
    void DeliverSide(const ContactTracker::Event& event, bool sideB);
    std::vector<Collider2D*> Overlap(const b2Shape& shape, unsigned layerMask, bool includeTriggers) const;

    SystemHost* engine;
    World* world;
    std::unique_ptr<Native> native;
    CollisionMatrix matrix;
    ContactTracker tracker;
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    std::vector<Component*> receivers; // scratch for one delivery
    std::vector<ContactPoint2D> sidePoints;
    DelegateId layerHook = 0;
    DelegateId parentHook = 0;
};

} // namespace eng
