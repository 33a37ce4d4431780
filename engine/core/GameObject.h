/*
 * Declares the scene object and defines its component templates. Adding a component goes through
 * Attach to the World, while lookups scan the object's own list and follow the Transform links up
 * or down the hierarchy. Lookups return raw pointers that the object's component list owns, so a
 * Handle is the way to keep one.
 */
#pragma once
// A scene object: name, tag, physics layer, active flags, a transform in a hierarchy, and components.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace eng {

class World;
struct TypeInfo;

class GameObject : public Object {
public:
    GameObject(World& world, std::string name, std::uint64_t id);
    ~GameObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string n) { name = std::move(n); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string t) { tag = std::move(t); }
    bool CompareTag(const std::string& t) const { return tag == t; }
    int Layer() const { return layer; }
    void SetLayer(int newLayer);
    std::uint64_t Id() const { return id; }

    bool ActiveSelf() const { return activeSelf; }
    // Active only when the object and every ancestor are active.
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Transform& transform() { return xform; }
    const Transform& transform() const { return xform; }
    // Null for a root, which is what ends the upward walks in ActiveInHierarchy, SceneId and
    // GetComponentInParent.
    GameObject* Parent() const { return xform.Parent() ? xform.Parent()->gameObject() : nullptr; }
    World& GetWorld() const { return world; }
    // The scene the object belongs to (its root's).
    int SceneId() const;

    template <class T, class... Args> T* AddComponent(Args&&... args);
    // Adds a component of a registered type by its name; null (and an error) for an unknown name.
    Component* AddComponent(const std::string& typeName);

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class World;
    Component* Attach(std::unique_ptr<Component> component, int executionOrder);

    // A reference, so the World must outlive the object's use of it and cannot be exchanged later.
    World& world;
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    std::uint64_t id;
    bool activeSelf = true;
    int sceneId = 0;
    bool freeing = false; // destroyed in the batch being freed
    // Declared before the components, so it is destroyed after them: members go in reverse order
    // of declaration.
    Transform xform{this};
    std::vector<std::unique_ptr<Component>> components;
};

template <class T, class... Args> T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    int order = 0;
    // A component type sets its order by declaring EXECUTION_ORDER; a type without that member
    // compiles too and is registered with 0.
    if constexpr (requires { T::EXECUTION_ORDER; }) order = T::EXECUTION_ORDER;
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...), order));
}

// The dynamic_cast lets T be a base class or an interface as well as the exact type. With several
// matches the first in the list wins.
template <class T> T* GameObject::GetComponent() const {
    for (auto& c : components)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

// Searches depth first, starting with this object: its own components, then each child's whole
// branch before the next child. Unless includeInactive is set, an inactive object ends the search
// of its branch, so nothing below it is found.
template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : xform.Children())
        if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

// Same order and same skipping of inactive branches as GetComponentInChildren, but it gathers all
// matches. For a root with children A and B, the result holds the root's matches, then those of
// A's branch, then those of B's.
template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !ActiveInHierarchy()) return out;
    for (T* t : GetComponents<T>())
        out.push_back(t);
    for (Transform* child : xform.Children())
        for (T* t : child->gameObject()->GetComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    return out;
}

// Starts at this object itself, not at its parent, and takes no account of active flags, so a
// component on an inactive ancestor is found as well.
template <class T> T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->Parent())
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

} // namespace eng
