#pragma once
// Where the run goes when content is broken. A scene that cannot be loaded (a missing file, a template cycle,
// a scene nested too deep) leaves the run on the main menu, after an error naming the file; when the main
// menu itself cannot be loaded there is nowhere left to go, so a plain screen says which file is broken and
// any key quits.

#include "engine/core/Delegate.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "game/core/OverlayText.h"

#include <string>

namespace game {

class SceneFallback : public eng::ISystem {
public:
    static constexpr const char* KEY_BROKEN = "content-broken";
    static constexpr const char* FILE_PLACEHOLDER = "(file)";
    // Above everything: nothing else is left to show.
    static constexpr int OVERLAY_ORDER = 2000;

    SceneFallback(eng::Engine& engine, eng::RenderSystem& render, eng::InputSystem& input);
    ~SceneFallback() override;
    SceneFallback(const SceneFallback&) = delete;
    SceneFallback& operator=(const SceneFallback&) = delete;

    // Any key on the error screen ends the run.
    void BeginFrame() override;

    // Shows the error screen at once: the scene could not be loaded and there is nowhere to fall back to (the
    // start scene, which holds the game itself).
    void ShowErrorScreen(const std::string& scene, const std::string& why);

    // What the error screen says; empty while it is not shown.
    const std::string& ErrorScreen() const { return errorScreen; }

private:
    void Failed(const std::string& scene, const std::string& why);

    eng::Engine& engine;
    eng::RenderSystem& render;
    eng::InputSystem& input;
    OverlayText drawn;
    eng::DelegateId subscription = 0;
    int overlay = 0;
    std::string errorScreen;
};

} // namespace game
