#pragma once
// Owns every scene object and runs the component lifecycle: creation, activation, the per-frame phases
// over snapshots in creation order, and deferred destruction at the end of the frame.

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eng {

class World {
public:
    // Objects marked to survive scene loads belong to this scene.
    static constexpr int PERSISTENT_SCENE = -1;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    GameObject* CreateObject(std::string name = "GameObject", GameObject* parent = nullptr);
    void Destroy(GameObject* object);
    void Destroy(Component* component);

    // While a construction is open, new objects and components are not awoken: a template sets its fields
    // first, then EndConstruction awakes (and enables) what it built. Constructions nest.
    void BeginConstruction();
    void EndConstruction();

    // Scenes: every root object belongs to one; children belong to their root's.
    int CreateScene(const std::string& name);
    const std::string& SceneName(int sceneId) const;
    int ActiveScene() const { return activeScene; }
    void SetActiveScene(int sceneId) { activeScene = sceneId; }
    void MoveToPersistent(GameObject* object);
    // Destroys every object of the scene now (with their OnDisable and OnDestroy).
    void UnloadScene(int sceneId);
    std::vector<GameObject*> RootObjects(int sceneId) const;

    // Searches see only active objects not marked for destruction, unless asked otherwise. Searches by type
    // answer from an index kept per type asked for, in the order of objects, then of their components.
    GameObject* Find(const std::string& nameOrPath) const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const;
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // Every object in creation order, inactive ones included.
    std::vector<GameObject*> Objects() const;
    std::size_t ObjectCount() const { return objects.size(); }

    // The frame's phases, called by the engine's frame loop.
    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroyed();

    // Told when an object changes its physics layer, or gets another parent (physics re-attaches colliders).
    MulticastDel<GameObject*> onLayerChanged;
    MulticastDel<GameObject*> onParentChanged;

    // Called by objects, components and transforms.
    void OnActiveChanged(GameObject* object);
    void OnParentChanged(GameObject* object);
    void OnEnabledChanged(Component* component);
    Component* Register(GameObject* owner, std::unique_ptr<Component> component, int executionOrder);

    // The systems and run-wide objects this world's components reach (see Services.h).
    Services& GetServices() { return services; }
    const Services& GetServices() const { return services; }

private:
    Services services;

    struct SceneInfo {
        int id;
        std::string name;
    };
    enum class Phase { FixedUpdate, Update, LateUpdate };

    void RunPhase(Phase phase);
    void ActivateTree(GameObject* object);
    void Activate(Component* component);
    void RefreshEnabled(Component* component);
    void CollectTree(GameObject* object, std::vector<GameObject*>& out) const;
    void DestroyBatch(std::vector<Handle<Object>>& batch);
    void Compact();
    bool Searchable(const GameObject* o, bool includeInactive) const {
        return !o->IsMarkedForDestroy() && (includeInactive || o->ActiveInHierarchy());
    }

    // Every component that is a T, for one T: made by one pass over the world the first time T is looked
    // for, then kept as components come and go.
    struct TypeBucket {
        void* (*as)(Component*) = nullptr; // the component as a T (null when it is none), erased to void*
        std::vector<std::pair<Component*, void*>> members; // ordered as a walk over `objects` finds them
    };
    template <class T> const TypeBucket& BucketOf() const;
    void Fill(TypeBucket& bucket) const;
    void Index(Component* component);
    void Unindex(const std::vector<Component*>& freed);

    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Component*> ordered; // every live component, by execution order then creation
    std::vector<Component*> pendingStarts;
    std::vector<Component*> constructed; // components added while a construction is open
    std::vector<Handle<Object>> destroyQueue;
    std::vector<SceneInfo> scenes;
    int constructionDepth = 0;
    int activeScene = 0;
    int nextSceneId = 1;
    std::uint64_t nextObjectId = 1;
    std::uint64_t nextComponentIndex = 1;
    std::uint64_t phaseSerial = 1;
    bool needsCompact = false;
    mutable std::unordered_map<std::type_index, TypeBucket> byType;
};

template <class T> const World::TypeBucket& World::BucketOf() const {
    auto [it, added] = byType.try_emplace(std::type_index(typeid(T)));
    if (added) {
        it->second.as = [](Component* c) -> void* { return dynamic_cast<T*>(c); };
        Fill(it->second);
    }
    return it->second;
}

template <class T> T* World::FindObjectOfType(bool includeInactive) const {
    for (const auto& [component, asT] : BucketOf<T>().members)
        if (Searchable(component->gameObject(), includeInactive)) return static_cast<T*>(asT);
    return nullptr;
}

template <class T> std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (const auto& [component, asT] : BucketOf<T>().members)
        if (Searchable(component->gameObject(), includeInactive)) out.push_back(static_cast<T*>(asT));
    return out;
}

} // namespace eng
