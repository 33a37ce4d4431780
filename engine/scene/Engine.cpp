/*
 * Builds the engine's parts in the order they depend on each other, takes them down again, and
 * drives one frame after another. Each frame alternates world phases with calls to the added
 * systems, and the number of physics steps comes from the clock.
 */
#include "engine/scene/Engine.h"

#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"

#include <algorithm>

namespace eng {
Engine::Engine(EngineConfig c) : config(std::move(c)) {
    Random::SeedAll(config.seed);
    // The scene manager keeps references to the world and the resources, so both must exist before
    // it.
    resourcesPtr = std::make_unique<Resources>(config.assetsRoot);
    worldPtr = std::make_unique<World>();
    scenesPtr = std::make_unique<SceneManager>(*worldPtr, *resourcesPtr);
    storePtr = std::make_unique<Store>(config.dataDir.empty() ? std::filesystem::path()
                                                              : config.dataDir / "store.json");
    Services& services = worldPtr->GetServices();
    services.Provide(this);
    services.Provide(&clockState);
    services.Provide(resourcesPtr.get());
    services.Provide(scenesPtr.get());
    services.Provide(storePtr.get());
}

Engine::~Engine() {
    // Objects go first (their OnDestroy may still write settings), then the store is flushed.
    scenesPtr.reset();
    worldPtr.reset();
    // The store outlives the world so that settings written during destruction are included in
    // this last flush.
    if (!config.dataDir.empty()) storePtr->FlushAtExit();
    storePtr.reset();
    resourcesPtr.reset();
}

Services& Engine::services() {
    return worldPtr->GetServices();
}

void Engine::AddSystem(ISystem* system) {
    // Adding a system twice has no effect, so each is called once per phase.
    if (std::find(systems.begin(), systems.end(), system) == systems.end()) systems.push_back(system);
}

void Engine::RemoveSystem(ISystem* system) {
    std::erase(systems, system);
}

void Engine::RunFrame() {
    World& w = *worldPtr;
    int steps = clockState.BeginFrame();
    auto each = [this](void (ISystem::*phase)()) {
        // Phases walk a copy, so a system may add or remove systems while it is called; the change
        // counts from the next phase.
        auto snapshot = systems;
        for (ISystem* s : snapshot)
            (s->*phase)();
    };
    each(&ISystem::BeginFrame);
    w.RunPendingStarts();
    for (int i = 0; i < steps; ++i) {
        w.RunFixedUpdate();
        each(&ISystem::FixedStep);
    }
    // Objects made during the physics steps get their Start before this frame's Update.
    w.RunPendingStarts();
    w.RunUpdate();
    each(&ISystem::Animate);
    w.RunLateUpdate();
    w.FlushDestroyed();
    // Objects of a newly loaded scene are drawn at the end of this frame, but their Start waits
    // for the next.
    scenesPtr->ProcessPendingLoad();
    each(&ISystem::EndFrame);
    // Saves and settings reach the disk at the end of the frame that changed them.
    if (!config.dataDir.empty() && storePtr->IsDirty()) storePtr->FlushWhenDue();
    each(&ISystem::Render);
}

void Engine::Run(std::int64_t frames) {
    for (std::int64_t i = 0; (frames < 0 || i < frames) && !quitRequested; ++i)
        RunFrame();
}

} // namespace eng
