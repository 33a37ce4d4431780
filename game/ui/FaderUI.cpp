#include "game/ui/FaderUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "game/run/RunServices.h"
#include "game/ui/UIState.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr float PHASE_TOLERANCE = 1e-4f;

// The fallback when "UI/Fader" is missing or broken: a black cover over the whole canvas.
eng::GameObject* MakePlainFader(eng::World& world, eng::GameObject* parent) {
    eng::GameObject* object = world.CreateObject(FaderUI::OBJECT_NAME, parent);
    auto* rect = object->AddComponent<eng::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    auto* image = object->AddComponent<eng::Image>();
    image->color = eng::Color{0, 0, 0, 0};
    object->AddComponent<FaderUI>();
    return object;
}
} // namespace

void FaderUI::Describe(eng::TypeBuilder<FaderUI>& t) {
    t.Field("image", &FaderUI::image)
        .Field("action", &FaderUI::action)
        .Field("phase", &FaderUI::phase)
        .Field("speed", &FaderUI::speed)
        .Field("autofade", &FaderUI::autofade)
        .Op("In", &FaderUI::In)
        .Op("Out", &FaderUI::Out)
        .Op("SetAlpha", &FaderUI::SetAlpha);
}

FaderUI* FaderUI::instance() {
    return BoundUIState().fader.Get();
}

FaderUI* FaderUI::GetInstance() {
    if (FaderUI* existing = instance()) return existing;
    eng::Engine* engine = RunServices().Find<eng::Engine>();
    if (!engine) return nullptr;
    eng::World& world = engine->world();
    eng::GameObject* canvas = world.Find(CANVAS_NAME);
    if (!canvas) eng::Log::Warning("FaderUI: the scene has no \"Canvas\"; the fader is made but not drawn");
    eng::GameObject* object = eng::Instantiate(RunServices(), TEMPLATE, std::nullopt, canvas);
    FaderUI* fader = object ? object->GetComponent<FaderUI>() : nullptr;
    if (object && !fader) {
        eng::Log::Error(std::string("FaderUI: the template ") + TEMPLATE +
                        " has no FaderUI; using a plain one");
        world.Destroy(object);
        object = nullptr;
    }
    if (!object) {
        object = MakePlainFader(world, canvas);
        fader = object->GetComponent<FaderUI>();
    }
    object->SetName(OBJECT_NAME);
    BoundUIState().fader = fader;
    return fader;
}

void FaderUI::Awake() {
    // A fader placed in the scene's own data is that scene's fader; the canvas must not make a second one.
    eng::Handle<FaderUI>& fader = UIStateOf(*this).fader;
    if (!fader) fader = this;
}

void FaderUI::Start() {
    if (!image) image = gameObject()->GetComponent<eng::Image>();
    if (autofade) Out(0);
    gameObject()->SetName(OBJECT_NAME);
}

void FaderUI::OnDestroy() {
    UIState* state = FindState<UIState>(*this);
    if (state && state->fader == this) state->fader.Reset();
}

void FaderUI::In(float delay) {
    Begin(ACTION_IN, delay);
}

void FaderUI::Out(float delay) {
    Begin(ACTION_OUT, delay);
}

void FaderUI::Begin(const char* fadeAction, float delay) {
    gameObject()->SetActive(true);
    action = fadeAction;
    speed = 1;
    phase = -delay;
    // The first frame of the fade already shows its starting alpha, not whatever the last fade left.
    SetAlpha(action == ACTION_IN ? 0.0f : 1.0f);
}

void FaderUI::Update() {
    if (action.empty()) return;
    phase += eng::Time::fixedDeltaTime() * speed;
    // Sixty steps of 1/60 add up to a hair under 1 in floats; without the tolerance every fade (and every
    // delay) would last one frame longer than it says.
    if (std::fabs(phase) < PHASE_TOLERANCE) phase = 0;
    if (std::fabs(phase - 1) < PHASE_TOLERANCE) phase = 1;
    const float a = std::min(phase, 1.0f);
    const bool fadingIn = action == ACTION_IN;
    if (phase < 0) {
        SetAlpha(fadingIn ? 0.0f : 1.0f);
    } else if (a >= 1) {
        action = ACTION_IDLE;
        SetAlpha(fadingIn ? 1.0f : 0.0f);
        if (!fadingIn) gameObject()->SetActive(false);
    } else {
        SetAlpha(fadingIn ? a : 1.0f - a);
    }
}

eng::Image* FaderUI::TargetImage() {
    if (!image) image = gameObject()->GetComponent<eng::Image>();
    return image.Get();
}

void FaderUI::SetAlpha(float value) {
    if (eng::Image* target = TargetImage()) target->color.a = std::clamp(value, 0.0f, 1.0f);
}

float FaderUI::Alpha() const {
    const eng::Image* target = image ? image.Get() : gameObject()->GetComponent<eng::Image>();
    return target ? target->color.a : 0.0f;
}

} // namespace game
