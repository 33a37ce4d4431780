/*
 * Keeps at most one requested scene load and carries it out when the engine reaches its load step.
 * A request only records a name; the load reads and checks the whole file before it touches the
 * running scene, then swaps scenes and tells the listeners. Failures leave the current scene in
 * place and are kept as text for whoever asks.
 */
#include "engine/scene/SceneManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/FileLimits.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/Template.h"

namespace eng {

namespace {
std::string ScenePath(const std::string& name) {
    return "Scenes/" + name;
}
} // namespace

SceneManager::SceneManager(World& w, Resources& r) : world(w), resources(r) {}

// The replacement is used up by the first request. After ReplaceFirstLoad("B"), LoadScene("A")
// asks for B, and a second LoadScene("A") asks for A. LoadNow does not pass through here.
std::string SceneManager::Resolve(const std::string& name) {
    if (firstLoadReplacement) {
        std::string replacement = *firstLoadReplacement;
        firstLoadReplacement.reset();
        return replacement;
    }
    return name;
}

void SceneManager::LoadScene(const std::string& name) {
    std::string scene = Resolve(name);
    // The last request in a frame wins; a pending background load is completed by it.
    auto async = pending ? pending->async : nullptr;
    // A frame of -1 means no waiting: the next load step takes it, even when it carries a
    // background load's handle.
    pending = Pending{scene, async, -1};
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    auto async = std::make_shared<AsyncLoad>();
    async->scene = Resolve(name);
    // Asked for in frame 10, the load is passed over by that frame's load step and done in frame
    // 11.
    pending = Pending{async->scene, async, Time::frameCount(world.GetServices())};
    return async;
}

const std::string& SceneManager::ActiveSceneName() const {
    return world.SceneName(world.ActiveScene());
}

bool SceneManager::SceneExists(const std::string& name) const {
    return resources.Exists(ScenePath(name), ".json");
}

void SceneManager::MarkPersistent(GameObject* object) {
    world.MoveToPersistent(object);
}

void SceneManager::ProcessPendingLoad() {
    if (!pending) return;
    // A background load finishes on the frame after it was asked for.
    if (pending->async && pending->frameAsked >= 0 &&
        pending->frameAsked == Time::frameCount(world.GetServices()))
        return;
    // The request is copied and cleared before loading, so a listener that asks for another scene
    // leaves a new request that survives this call.
    Pending p = *pending;
    pending.reset();
    if (!LoadNow(p.scene)) loadFailed(p.scene, lastLoadError);
    // isDone means finished, not succeeded: it is also set after a failure, which loadFailed has
    // reported by then.
    if (p.async) {
        p.async->isDone = true;
        p.async->completed();
    }
}

bool SceneManager::LoadNow(const std::string& name) {
    auto json = resources.LoadJson(ScenePath(name));
    std::string file = ScenePath(name) + ".json";
    if (!json) {
        lastLoadError = file + ": missing or not valid JSON";
        Log::Error("SceneManager: cannot load scene \"" + name + "\"");
        return false;
    }
    if (!json->is_object() || !json->contains("objects") || !(*json)["objects"].is_array()) {
        lastLoadError = file + ": a scene is {\"objects\": [...]}";
        Log::Error(lastLoadError);
        return false;
    }
    // Check every object first, so a broken scene never replaces a working one half-built.
    std::vector<std::shared_ptr<const Template>> nodes;
    // FromJson adds an error whenever it returns null, so with no errors every entry in nodes can
    // be instantiated.
    std::vector<std::string> errors;
    for (auto& node : (*json)["objects"])
        nodes.push_back(Template::FromJson(resources, node, file, errors));
    if (!errors.empty()) {
        LogErrorsOfFile(errors, file);
        Log::Error("SceneManager: scene \"" + name + "\" not loaded");
        lastLoadError = errors.front();
        return false;
    }

    // Scenes are handled by number because, on a reload, the old and the new one share a name for
    // a moment.
    int old = world.ActiveScene();
    int scene = world.CreateScene(name);
    world.UnloadScene(old);
    world.SetActiveScene(scene);
    // One construction spans all the objects, so none awakes before the others exist.
    world.BeginConstruction();
    for (auto& t : nodes)
        t->Instantiate(world);
    world.EndConstruction();
    sceneLoaded(name);
    return true;
}

} // namespace eng
