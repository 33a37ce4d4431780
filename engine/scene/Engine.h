#pragma once
// The engine: owns the world, the frame clock, the resource store, the scenes and the persistent store, and
// runs the frame. Subsystems (input, physics, animation, sound, rendering) plug in as systems and are called
// at their points of the frame:
//
//   clock; BeginFrame (input); pending starts; per physics step: FixedUpdate, FixedStep (physics and its
//   callbacks); pending starts; Update; Animate; LateUpdate; deferred destruction; scene load; EndFrame
//   (sound, store); Render.

#include "engine/core/System.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class World;
class Resources;
class SceneManager;
class Store;
class Services;

struct EngineConfig {
    std::filesystem::path assetsRoot;
    std::filesystem::path dataDir; // where the store lives; empty: no file (an in-memory store)
    bool headless = true;
    std::uint64_t seed = 1;
};

class Engine : public SystemHost {
public:
    explicit Engine(EngineConfig config);
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    World& world() override { return *worldPtr; }
    Services& services() override;
    Clock& clock() { return clockState; }
    Resources& resources() { return *resourcesPtr; }
    SceneManager& scenes() { return *scenesPtr; }
    Store& store() { return *storePtr; }
    const EngineConfig& Config() const { return config; }

    // Systems are called in the order added; the engine does not own them. A system provides itself to the
    // world's services when it is made for this engine, and must be destroyed before the engine.
    void AddSystem(ISystem* system) override;
    void RemoveSystem(ISystem* system) override;

    void RunFrame();
    // Runs frames until Quit or the count is reached (count < 0: no limit).
    void Run(std::int64_t frames);

    void Quit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

private:
    EngineConfig config;
    Clock clockState;
    std::unique_ptr<Resources> resourcesPtr;
    std::unique_ptr<World> worldPtr;
    std::unique_ptr<SceneManager> scenesPtr;
    std::unique_ptr<Store> storePtr;
    std::vector<ISystem*> systems;
    bool quitRequested = false;
};

} // namespace eng
