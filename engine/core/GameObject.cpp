/*
 * Holds the parts of a scene object that need its World or the type registry. Layer and active
 * changes are stored first and then reported to the World, and both ways of adding a component end
 * in World::Register.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace eng {

GameObject::GameObject(World& w, std::string n, std::uint64_t objectId)
    : world(w), name(std::move(n)), id(objectId) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int newLayer) {
    if (newLayer == layer) return;
    layer = newLayer;
    world.onLayerChanged(this);
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->Parent())
        if (!o->activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf) return;
    bool wasActive = ActiveInHierarchy();
    activeSelf = active;
    // Only a change of the effective state is reported: switching a child off under an inactive
    // parent changes its own flag, but it was inactive before and after.
    if (wasActive != ActiveInHierarchy()) world.OnActiveChanged(this);
}

int GameObject::SceneId() const {
    const GameObject* o = this;
    while (o->Parent())
        o = o->Parent();
    // Only the root's number counts; the sceneId stored in a child is not looked at.
    return o->sceneId;
}

Component* GameObject::Attach(std::unique_ptr<Component> component, int executionOrder) {
    return world.Register(this, std::move(component), executionOrder);
}

Component* GameObject::AddComponent(const std::string& typeName) {
    const TypeInfo* info = TypeRegistry::Find(typeName);
    if (!info || !info->createComponent) {
        Log::Error("Unknown component type: " + typeName);
        return nullptr;
    }
    return world.Register(this, info->createComponent(), info->executionOrder);
}

} // namespace eng
