#pragma once
// Behaviour attached to a scene object. The world calls the lifecycle operations:
//   Awake      when the object is first active (at creation for an active object);
//   OnEnable   / OnDisable on every change of "active and enabled";
//   Start      once, before the first FixedUpdate or Update;
//   FixedUpdate every physics step, Update and LateUpdate every frame;
//   OnDestroy  when the component or its object is destroyed (also when its scene unloads).
// Physics callbacks arrive after each physics step. A component type may declare
// `static constexpr int EXECUTION_ORDER` to be called before (negative) or after (positive) the rest.

#include "engine/core/Object.h"
#include "engine/core/Services.h"

#include <cstdint>
#include <string>

namespace eng {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;
struct TypeInfo;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return owner; }
    Transform& transform() const;
    // What the world this component lives in provides: systems, the clock, the game's run state.
    // Components ask on every frame, so the world's registry is kept at hand rather than looked up.
    Services& services() const {
        HOGFRONT_ASSERT(worldServices, "a component asked for its world before it was added to an object");
        return *worldServices;
    }
    // A system or object of the world's services, or null (none provided, or the component is on no object).
    template <class T> T* FindService() const {
        return worldServices ? worldServices->template Find<T>() : nullptr;
    }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return enabledState; }

    // The registered type (null for component classes that were never registered).
    const TypeInfo* Type() const { return typeInfo; }
    std::string TypeName() const;
    int ExecutionOrder() const { return executionOrder; }
    std::uint64_t CreationIndex() const { return creationIndex; }

    // Physics callbacks: the other collider; for collisions, the contact details.
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

protected:
    friend class World;
    friend class GameObject;
    virtual void Awake() {}
    virtual void Start() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}

private:
    GameObject* owner = nullptr;
    Services* worldServices = nullptr; // the owner's world's: an object never changes worlds
    const TypeInfo* typeInfo = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledState = false; // OnEnable was called and OnDisable not since
    bool pendingStart = false;
    int executionOrder = 0;
    std::uint64_t creationIndex = 0;
    std::uint64_t enabledInPhase = 0; // the phase in which it last became enabled
};

} // namespace eng
