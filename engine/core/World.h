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
#include <typeinfo>
#include <unordered_map>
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

    // Searches see only active objects not marked for destruction, unless asked otherwise.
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

    // Live components by their own (most derived) type, each list in creation order. A search for T casts
    // only the first of each list: every member of a list is a T if that one is.
    // Keyed by the address of the type's description, which is cheap to hash; a type described twice (never
    // in a program linked as ours is) would only get two lists, both searched.
    using TypeIndex = std::unordered_map<const std::type_info*, std::vector<Component*>>;
    template <class T> void ForEachOfType(bool includeInactive, auto&& visit) const;
    static bool ObjectOrder(const Component* a, const Component* b);

    std::vector<std::unique_ptr<GameObject>> objects;
    TypeIndex byType;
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
};

template <class T> void World::ForEachOfType(bool includeInactive, auto&& visit) const {
    for (const auto& [type, list] : byType) {
        if (list.empty() || !dynamic_cast<T*>(list.front())) continue;
        for (Component* c : list)
            if (Searchable(c->gameObject(), includeInactive)) visit(c);
    }
}

// The answers come in the order a scan of the objects would give: by object, then by the object's own order
// of components.
template <class T> T* World::FindObjectOfType(bool includeInactive) const {
    Component* first = nullptr;
    ForEachOfType<T>(includeInactive, [&](Component* c) {
        if (!first || ObjectOrder(c, first)) first = c;
    });
    return first ? dynamic_cast<T*>(first) : nullptr;
}

template <class T> std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<Component*> found;
    ForEachOfType<T>(includeInactive, [&](Component* c) { found.push_back(c); });
    std::sort(found.begin(), found.end(), ObjectOrder);
    std::vector<T*> out;
    out.reserve(found.size());
    for (Component* c : found)
        out.push_back(dynamic_cast<T*>(c));
    return out;
}

} // namespace eng
