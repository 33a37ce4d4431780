#include "game/core/LoadingScreenUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "game/core/CoreState.h"
#include "game/run/RunServices.h"

#include <cmath>

namespace game {

void LoadingScreenUI::Describe(eng::TypeBuilder<LoadingScreenUI>& t) {
    t.Field("runner", &LoadingScreenUI::runner)
        .Field("frames", &LoadingScreenUI::frames)
        .Field("framesPerSecond", &LoadingScreenUI::framesPerSecond)
        .Op("_Show", &LoadingScreenUI::_Show)
        .Op("_Hide", &LoadingScreenUI::_Hide);
}

LoadingScreenUI* LoadingScreenUI::instance() {
    return BoundCoreState().loadingScreen.Get();
}

LoadingScreenUI* LoadingScreenUI::Create() {
    // One per scene: the game object and the canvas both ask for it. The last scene's went with that scene.
    if (LoadingScreenUI* existing = instance()) return existing;
    eng::Engine* engine = RunServices().Find<eng::Engine>();
    if (!engine) return nullptr;
    eng::GameObject* canvas = engine->world().Find(CANVAS_NAME);
    if (!canvas) {
        // The start scene has no interface and leaves at once; a loading screen there would never be seen.
        eng::Log::Info("LoadingScreenUI: no \"Canvas\" in scene " + engine->scenes().ActiveSceneName() +
                       ", so it has no loading screen");
        return nullptr;
    }
    eng::GameObject* object = eng::Instantiate(RunServices(), TEMPLATE, std::nullopt, canvas);
    if (!object) return nullptr; // Instantiate has logged the template's error
    LoadingScreenUI* screen = object->GetComponent<LoadingScreenUI>();
    if (!screen) screen = object->AddComponent<LoadingScreenUI>();
    BoundCoreState().loadingScreen = screen;
    screen->_Hide();
    return screen;
}

void LoadingScreenUI::Show() {
    if (LoadingScreenUI* screen = instance()) screen->_Show();
}

void LoadingScreenUI::Hide() {
    if (LoadingScreenUI* screen = instance()) screen->_Hide();
}

void LoadingScreenUI::_Show() {
    // Above everything else on the canvas, the fader included: a screen that faded to black before loading
    // still shows that it is loading.
    eng::Transform& self = gameObject()->transform();
    if (eng::Transform* parent = self.Parent()) self.SetSiblingIndex(parent->ChildCount() - 1);
    gameObject()->SetActive(true);
}

void LoadingScreenUI::_Hide() {
    gameObject()->SetActive(false);
}

void LoadingScreenUI::Awake() {
    if (runner) return;
    if (eng::Transform* child = gameObject()->transform().Find(RUNNER_CHILD))
        runner = child->gameObject()->GetComponent<eng::Image>();
}

void LoadingScreenUI::OnEnable() {
    shownFor = 0;
    ShowFrame();
}

void LoadingScreenUI::Update() {
    // Unscaled: a loading screen shown from the pause menu must move too.
    shownFor += eng::Time::unscaledDeltaTime(services());
    ShowFrame();
}

void LoadingScreenUI::OnDestroy() {
    CoreState* state = FindState<CoreState>(*this);
    if (state && state->loadingScreen == this) state->loadingScreen.Reset();
}

int LoadingScreenUI::FrameIndex() const {
    if (frames.empty() || !(framesPerSecond > 0)) return 0;
    const auto step = static_cast<long long>(std::floor(shownFor * framesPerSecond));
    return static_cast<int>(step % static_cast<long long>(frames.size()));
}

void LoadingScreenUI::ShowFrame() {
    eng::Image* image = runner.Get();
    if (!image || frames.empty()) return;
    image->sprite = frames[static_cast<std::size_t>(FrameIndex())];
}

} // namespace game
