/*
 * Owns the objects of a world and leads their components through life. Register files a component
 * and Activate wakes it; RefreshEnabled tracks whether it is enabled and queues its first Start,
 * which RunPendingStarts makes, and only started components get the update phases. Destroy merely
 * marks and queues; FlushDestroyed makes the last calls and frees the memory. Calls into
 * components may create, enable or destroy others midway, so the loops that make them walk local
 * lists, and state flags are set before the call they stand for.
 */
#include "engine/core/World.h"

#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <unordered_set>

namespace eng {

World::World() {
    scenes.push_back({PERSISTENT_SCENE, "DontDestroyOnLoad"});
}

World::~World() {
    // Destroying the roots marks whole trees, and flushing here lets OnDisable and OnDestroy run
    // while the world's members still exist.
    for (auto& o : objects)
        if (!o->Parent()) Destroy(o.get());
    FlushDestroyed();
}

GameObject* World::CreateObject(std::string name, GameObject* parent) {
    HOGFRONT_ASSERT(!parent || &parent->GetWorld() == this, "an object made below a parent of another world");
    objects.push_back(std::make_unique<GameObject>(*this, std::move(name), nextObjectId++));
    GameObject* o = objects.back().get();
    o->sceneId = activeScene;
    if (parent) {
        // Linked directly rather than through SetParent: the new object keeps its default local
        // placement, and no parent change is reported.
        o->xform.parent = &parent->transform();
        parent->transform().children.push_back(&o->xform);
    }
    return o;
}

Component* World::Register(GameObject* owner, std::unique_ptr<Component> component, int executionOrder) {
    Component* c = component.get();
    c->owner = owner;
    c->worldServices = &services;
    c->executionOrder = executionOrder;
    c->creationIndex = nextComponentIndex++;
    c->typeInfo = TypeRegistry::FindByType(typeid(*c));
    owner->components.push_back(std::move(component));
    // Done before Activate, so the type buckets already hold the component when its Awake runs.
    Index(c);
    // Keep `ordered` sorted by execution order; new components go last within their order.
    auto pos =
        std::upper_bound(ordered.begin(), ordered.end(), c, [](const Component* a, const Component* b) {
            return a->executionOrder < b->executionOrder;
        });
    // With orders 0, 0, 10 in the list, a new 0 lands at index 2, before the 10.
    ordered.insert(pos, c);
    if (constructionDepth > 0)
        constructed.push_back(c);
    else if (owner->ActiveInHierarchy() && !owner->IsMarkedForDestroy())
        Activate(c);
    return c;
}

void World::BeginConstruction() {
    ++constructionDepth;
}

void World::EndConstruction() {
    if (constructionDepth == 0 || --constructionDepth > 0) return;
    // The list is taken away first because Awake may build more; the depth is 0 by now, so
    // components registered from there activate at once.
    auto built = std::move(constructed);
    constructed.clear();
    for (Component* c : built)
        if (!c->IsMarkedForDestroy() && c->owner->ActiveInHierarchy()) Activate(c);
}

// Waking depends on the object being active, not on the component's own enabled flag: a disabled
// component still gets Awake, and RefreshEnabled then leaves it off.
void World::Activate(Component* c) {
    if (c->IsMarkedForDestroy() || c->owner->IsMarkedForDestroy()) return;
    if (!c->awoken) {
        c->awoken = true;
        c->Awake();
    }
    RefreshEnabled(c);
}

// enabledState is what the component was last told, and a call is made only when the wanted state
// differs, so OnEnable and OnDisable alternate.
void World::RefreshEnabled(Component* c) {
    if (c->IsMarkedForDestroy() || c->owner->IsMarkedForDestroy() || !c->awoken) return;
    bool desired = c->enabled && c->owner->ActiveInHierarchy();
    if (desired == c->enabledState) return;
    c->enabledState = desired;
    if (desired) {
        c->enabledInPhase = phaseSerial;
        // A component switched off before its Start stays in the queue, so switching it on again
        // must not add it twice.
        if (!c->started && !c->pendingStart) {
            c->pendingStart = true;
            pendingStarts.push_back(c);
        }
        c->OnEnable();
    } else {
        c->OnDisable();
    }
}

void World::OnEnabledChanged(Component* c) {
    // While building, changes stay silent; EndConstruction activates the new components from their
    // final state.
    if (constructionDepth > 0) return;
    if (c->owner->ActiveInHierarchy() && !c->awoken)
        Activate(c);
    else
        RefreshEnabled(c);
}

void World::CollectTree(GameObject* object, std::vector<GameObject*>& out) const {
    out.push_back(object);
    for (Transform* child : object->transform().Children())
        CollectTree(child->gameObject(), out);
}

void World::OnActiveChanged(GameObject* object) {
    if (constructionDepth > 0) return;
    ActivateTree(object);
}

void World::ActivateTree(GameObject* object) {
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    for (GameObject* o : tree) {
        std::vector<Component*> comps;
        for (auto& c : o->components)
            comps.push_back(c.get());
        for (Component* c : comps) {
            if (o->ActiveInHierarchy() && !c->awoken)
                Activate(c);
            else
                RefreshEnabled(c);
        }
    }
}

void World::OnParentChanged(GameObject* object) {
    onParentChanged(object);
}

void World::Destroy(GameObject* object) {
    if (!object || object->IsMarkedForDestroy()) return;
    HOGFRONT_ASSERT(&object->GetWorld() == this, "an object destroyed through another world");
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    // Marking the whole tree now takes it out of the update phases right away, though the memory
    // stays until the flush.
    for (GameObject* o : tree) {
        o->markedForDestroy = true;
        for (auto& c : o->components)
            c->markedForDestroy = true;
    }
    destroyQueue.emplace_back(object);
}

void World::Destroy(Component* component) {
    if (!component || component->IsMarkedForDestroy()) return;
    HOGFRONT_ASSERT(&component->gameObject()->GetWorld() == this,
                    "a component destroyed through another world");
    component->markedForDestroy = true;
    destroyQueue.emplace_back(component);
}

void World::FlushDestroyed() {
    while (!destroyQueue.empty()) {
        // Taken out before use: OnDestroy may queue more objects, which form the next batch.
        auto batch = std::move(destroyQueue);
        destroyQueue.clear();
        DestroyBatch(batch);
    }
    if (needsCompact) Compact();
}

void World::DestroyBatch(std::vector<Handle<Object>>& batch) {
    // First every goodbye call, so that OnDestroy may still look at objects destroyed in the same batch.
    std::vector<GameObject*> doomedObjects;
    std::vector<Component*> doomedComponents;
    for (auto& h : batch) {
        Object* target = h.Get();
        if (!target) continue;
        if (auto* o = dynamic_cast<GameObject*>(target)) {
            std::vector<GameObject*> tree;
            CollectTree(o, tree);
            doomedObjects.insert(doomedObjects.end(), tree.begin(), tree.end());
            for (GameObject* t : tree)
                for (auto& c : t->components)
                    doomedComponents.push_back(c.get());
        } else if (auto* c = dynamic_cast<Component*>(target)) {
            doomedComponents.push_back(c);
        }
    }
    // All OnDisable calls come before the first OnDestroy, and a component that never woke gets no
    // OnDestroy.
    for (Component* c : doomedComponents) {
        if (c->enabledState) {
            c->enabledState = false;
            c->OnDisable();
        }
    }
    for (Component* c : doomedComponents)
        if (c->awoken) c->OnDestroy();

    // Then take them out of every list and free them.
    needsCompact = true;
    // These lists hold bare pointers, so marked components must leave them before being freed.
    Compact();
    for (GameObject* o : doomedObjects)
        o->freeing = true;
    // Must come before the erasing below: it reads each member's owner, which has to be alive
    // still.
    Unindex(doomedComponents);
    for (Component* c : doomedComponents) {
        GameObject* o = c->owner;
        if (o->freeing) continue; // freed with its object below
        auto& list = o->components;
        list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }),
                   list.end());
    }
    for (GameObject* o : doomedObjects) {
        o->xform.DetachFromParent();
        for (Transform* child : o->xform.children)
            child->parent = nullptr;
        o->xform.children.clear();
    }
    // Removal keeps the rest in order, so objects stays sorted by rising id, which ScannedBefore
    // counts on.
    std::erase_if(objects, [](auto& o) { return o->freeing; });
}

void World::Compact() {
    auto gone = [](Component* c) { return c->IsMarkedForDestroy(); };
    std::erase_if(ordered, gone);
    std::erase_if(pendingStarts, gone);
    std::erase_if(constructed, gone);
    needsCompact = false;
}

namespace {
// Where a walk over the objects, then over each object's components, meets a component.
bool ScannedBefore(const Component* a, const Component* b) {
    const std::uint64_t objectA = a->gameObject()->Id();
    const std::uint64_t objectB = b->gameObject()->Id();
    // If object 3 gains a component after object 5 did, it still sorts before object 5's, just as
    // Fill would meet it; the creation index decides only within one object.
    return objectA != objectB ? objectA < objectB : a->CreationIndex() < b->CreationIndex();
}
} // namespace

void World::Fill(TypeBucket& bucket) const {
    for (auto& o : objects)
        for (auto& c : o->components)
            if (void* asT = bucket.as(c.get())) bucket.members.emplace_back(c.get(), asT);
}

void World::Index(Component* component) {
    // Only buckets that already exist are updated; inserting in scan order gives the same list a
    // fresh Fill would.
    for (auto& [type, bucket] : byType) {
        void* asT = bucket.as(component);
        if (!asT) continue;
        auto& members = bucket.members;
        auto at = std::upper_bound(
            members.begin(), members.end(), component,
            [](const Component* c, const auto& member) { return ScannedBefore(c, member.first); });
        members.emplace(at, component, asT);
    }
}

void World::Unindex(const std::vector<Component*>& freed) {
    const std::unordered_set<const Component*> gone(freed.begin(), freed.end());
    for (auto& [type, bucket] : byType)
        std::erase_if(bucket.members, [&gone](const auto& member) {
            // A component added while its object was going is freed with it, though no list named it.
            return gone.contains(member.first) || member.first->gameObject()->freeing;
        });
}

void World::RunPendingStarts() {
    // Components first enabled by a Start in this loop join pendingStarts, not the snapshot, and
    // wait for the next run.
    auto snapshot = pendingStarts;
    for (Component* c : snapshot) {
        if (c->IsMarkedForDestroy() || c->started || !c->enabledState) continue;
        c->started = true;
        c->pendingStart = false;
        c->Start();
    }
    // Components switched off before their turn remain queued for a later run.
    std::erase_if(pendingStarts, [](Component* c) { return c->started || c->IsMarkedForDestroy(); });
}

void World::RunFixedUpdate() {
    RunPhase(Phase::FixedUpdate);
}
void World::RunUpdate() {
    RunPhase(Phase::Update);
}
void World::RunLateUpdate() {
    RunPhase(Phase::LateUpdate);
}

void World::RunPhase(Phase phase) {
    // Say this phase gets serial 5: a started component re-enabled during it is stamped 5 and
    // skipped, even if its turn is still to come. The counter then goes to 6, and the next phase,
    // 7, can call it.
    std::uint64_t serial = ++phaseSerial;
    // A callback may register components, which inserts into ordered; the newcomers get no call in
    // this phase.
    auto snapshot = ordered;
    for (Component* c : snapshot) {
        // Marked components are skipped before anything else is read of them: they are still allocated
        // (freeing happens at the end of the frame) but must get no calls.
        if (c->IsMarkedForDestroy() || !c->started || !c->enabledState || c->enabledInPhase == serial)
            continue;
        switch (phase) {
        case Phase::FixedUpdate:
            c->FixedUpdate();
            break;
        case Phase::Update:
            c->Update();
            break;
        case Phase::LateUpdate:
            c->LateUpdate();
            break;
        }
    }
    // Objects became enabled in a later phase from here on.
    ++phaseSerial;
}

int World::CreateScene(const std::string& name) {
    int id = nextSceneId++;
    scenes.push_back({id, name});
    return id;
}

const std::string& World::SceneName(int sceneId) const {
    static const std::string none;
    for (auto& s : scenes)
        if (s.id == sceneId) return s.name;
    return none;
}

void World::MoveToPersistent(GameObject* object) {
    if (!object) return;
    GameObject* root = object;
    while (root->Parent())
        root = root->Parent();
    // Unloading picks roots by scene, so moving the root alone spares the whole tree.
    root->sceneId = PERSISTENT_SCENE;
}

void World::UnloadScene(int sceneId) {
    for (GameObject* root : RootObjects(sceneId))
        Destroy(root);
    // Flushed at once, so the scene is still listed while its objects get their last calls;
    // anything else already queued goes too.
    FlushDestroyed();
    std::erase_if(scenes, [sceneId](const SceneInfo& s) { return s.id == sceneId; });
}

std::vector<GameObject*> World::RootObjects(int sceneId) const {
    std::vector<GameObject*> out;
    for (auto& o : objects)
        if (!o->Parent() && o->sceneId == sceneId && !o->IsMarkedForDestroy()) out.push_back(o.get());
    return out;
}

GameObject* World::Find(const std::string& nameOrPath) const {
    std::string path = nameOrPath;
    // The leading slash is dropped, not treated as an anchor: "/Door" can find an object of that
    // name at any depth.
    if (!path.empty() && path[0] == '/') path.erase(0, 1);
    size_t slash = path.find('/');
    if (slash == std::string::npos) {
        for (auto& o : objects)
            if (o->Name() == path && Searchable(o.get(), false)) return o.get();
        return nullptr;
    }
    std::string rootName = path.substr(0, slash);
    for (auto& o : objects) {
        // For "Room/Door/Handle" the root must be named Room, and Transform::Find gets
        // "Door/Handle"; roots sharing the name are tried in turn.
        if (o->Parent() || o->Name() != rootName || !Searchable(o.get(), false)) continue;
        if (Transform* t = o->transform().Find(path.substr(slash + 1)))
            if (Searchable(t->gameObject(), false)) return t->gameObject();
    }
    return nullptr;
}

GameObject* World::FindWithTag(const std::string& tag) const {
    for (auto& o : objects)
        if (o->CompareTag(tag) && Searchable(o.get(), false)) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::FindAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects)
        if (o->CompareTag(tag) && Searchable(o.get(), false)) out.push_back(o.get());
    return out;
}

// Unlike RootObjects, this includes objects marked for destruction but not yet freed.
std::vector<GameObject*> World::Objects() const {
    std::vector<GameObject*> out;
    out.reserve(objects.size());
    for (auto& o : objects)
        out.push_back(o.get());
    return out;
}

} // namespace eng
