#include "game/ui/CanvasUI.h"

#include "game/core/LoadingScreenUI.h"
#include "game/core/Utils.h"
#include "game/run/RunServices.h"
#include "game/ui/FaderUI.h"
#include "game/ui/FrameUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <functional>

namespace game {

void CanvasUI::Describe(eng::TypeBuilder<CanvasUI>& t) {
    t.Op("Fit", &CanvasUI::Fit);
}

void CanvasUI::SelectSomething() {
    eng::Engine* engine = RunServices().Find<eng::Engine>();
    if (!engine) return;
    for (FrameUI* frame : engine->world().FindObjectsOfType<FrameUI>(true))
        if (frame->gameObject()->ActiveSelf()) frame->SelectSomething();
}

float CanvasUI::MatchFor(int screenWidth, int screenHeight) {
    const float factor =
        Utils::HeightFactor(static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    return factor <= 1 ? MATCH_WIDTH : MATCH_HEIGHT;
}

void CanvasUI::Start() {
    if (FaderUI* fader = FaderUI::GetInstance()) fader->Out(0);
    // Only the start scene carries a game object, which makes the loading screen of its own scene; every
    // other scene gets one from its canvas, so leaving any screen shows that something is happening.
    LoadingScreenUI::Create();
    Fit();
    HandOverButtons();
}

void CanvasUI::Update() {
    if (eng::Screen::Width(services()) != fittedWidth || eng::Screen::Height(services()) != fittedHeight)
        Fit();
}

void CanvasUI::Fit() {
    fittedWidth = eng::Screen::Width(services());
    fittedHeight = eng::Screen::Height(services());
    eng::Canvas* canvas = gameObject()->GetComponent<eng::Canvas>();
    if (!canvas) return;
    canvas->matchWidthOrHeight = MatchFor(fittedWidth, fittedHeight);
    canvas->Refit(fittedWidth, fittedHeight);
}

void CanvasUI::HandOverButtons() {
    // Depth first over the whole tree, hidden parts included: a panel shown later keeps the same rule. The
    // engine's buttons have no automatic navigation to turn off (only neighbours set in the scene), so what
    // is left is their state look, and whatever that look had already put on the button's picture.
    std::function<void(eng::GameObject*)> visit = [&visit](eng::GameObject* object) {
        for (eng::Button* button : object->GetComponents<eng::Button>()) {
            button->transition = eng::SelectionTransition::None;
            if (eng::Image* image = object->GetComponent<eng::Image>()) {
                image->SetTint(eng::Color::White());
                image->SetOverrideSprite({});
            }
        }
        for (eng::Transform* child : object->transform().Children())
            visit(child->gameObject());
    };
    visit(gameObject());
}

} // namespace game
