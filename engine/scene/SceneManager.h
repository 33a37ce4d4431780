#pragma once
// Scenes loaded by name from "Scenes/<name>.json" under the resource root: {"objects": [object nodes]}.
// A load asked for during a frame happens at the frame's scene-load step (after deferred destruction); a
// background load finishes on the frame after it was asked for. Loading destroys every object of the active
// scene except those marked to survive, builds the new one, and tells `sceneLoaded` once the new objects
// have awoken and before their Start.

#include "engine/core/Delegate.h"

#include <memory>
#include <optional>
#include <string>

namespace eng {

class World;
class Resources;
class GameObject;

struct AsyncLoad {
    std::string scene;
    bool isDone = false;
    MulticastDel<> completed;
};

class SceneManager {
public:
    SceneManager(World& world, Resources& resources);

    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);
    void ReloadActiveScene() { LoadScene(ActiveSceneName()); }
    const std::string& ActiveSceneName() const;
    bool SceneExists(const std::string& name) const;
    bool LoadPending() const { return pending.has_value(); }

    // The first scene load asked for is replaced by this scene (the command line's --scene), so that whatever
    // the start scene sets up exists.
    void ReplaceFirstLoad(const std::string& name) { firstLoadReplacement = name; }

    // Loads a scene right now (the engine's first scene, tests). False when the file is missing or broken:
    // the current scene then stays.
    bool LoadNow(const std::string& name);
    // Why the last load failed, naming the file ("Scenes/Game.json: ...").
    const std::string& LastLoadError() const { return lastLoadError; }

    void MarkPersistent(GameObject* object);

    // Called by the engine at the frame's scene-load step.
    void ProcessPendingLoad();

    MulticastDel<const std::string&> sceneLoaded;
    // A load asked for with LoadScene or LoadSceneAsync failed: the scene's name, and what was wrong (naming
    // the file). The current scene stays; whoever listens decides where the run goes instead.
    MulticastDel<const std::string&, const std::string&> loadFailed;

private:
    struct Pending {
        std::string scene;
        std::shared_ptr<AsyncLoad> async;
        std::int64_t frameAsked;
    };
    std::string Resolve(const std::string& name);

    World& world;
    Resources& resources;
    std::optional<Pending> pending;
    std::optional<std::string> firstLoadReplacement;
    std::string lastLoadError; // why the last LoadNow failed
};

} // namespace eng
