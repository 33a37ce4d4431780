/*
 * Runs one rebind at a time for the controls screen and keeps its rows and status line current.
 * Listen records the control and sets the shared input listener to LISTENER_REBIND; from the next
 * frame Update polls TakePress until a press is bound or the time runs out. StopListening ends the
 * wait, and the earlier listener comes back in a later Update, or at once in OnDisable. Rows store
 * no bindings: they read the waited control from their screen and the labels and conflicts from
 * InputController.
 */
#include "game/ui/ControlsUI.h"

#include "game/input/ControlLabels.h"
#include "game/input/InputController.h"
#include "game/lang/Lang.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"

#include <utility>

namespace game {
namespace {

bool IsAction(const std::string& control) {
    const int index = ControlIndex(control);
    return index >= 0 && index < int(ACTION_CONTROLS);
}

std::string ControlName(const std::string& control) {
    return Lang::Get("control-" + control);
}

} // namespace

void ControlRowUI::Describe(eng::TypeBuilder<ControlRowUI>& t) {
    t.Field("control", &ControlRowUI::control)
        .Field("screen", &ControlRowUI::screen)
        .Field("keyText", &ControlRowUI::keyText)
        .Field("padText", &ControlRowUI::padText)
        .Field("conflictColor", &ControlRowUI::conflictColor);
}

// The texts' own colours are read before Update paints over them; later they could not be told
// from the conflict colour.
void ControlRowUI::Start() {
    if (eng::Text* text = keyText.Get()) keyColor = text->color;
    if (eng::Text* text = padText.Get()) padColor = text->color;
    started = true;
}

void ControlRowUI::Update() {
    if (!started) return;
    const ControlsUI* shown = screen.Get();
    const bool waiting = shown && shown->Listening() == control;
    const std::string padType = ControlsUI::PadTypeShown();
    if (eng::Text* text = keyText.Get()) {
        text->SetText(waiting ? "…" : ControlLabel(InputController::INPUT_TYPE_PC, control, true));
        const bool clash = !InputController::ConflictsOf(InputController::INPUT_TYPE_PC, control).empty();
        text->color = clash ? conflictColor : keyColor;
    }
    // A control that is not an action keeps its pad label during the wait, because TakePress binds
    // pad buttons for actions alone.
    if (eng::Text* text = padText.Get()) {
        text->SetText(
            waiting && ControlIndex(control) < int(ACTION_CONTROLS) ? "…" : ControlLabel(padType, control));
        text->color = InputController::ConflictsOf(padType, control).empty() ? padColor : conflictColor;
    }
}

void ControlsUI::Describe(eng::TypeBuilder<ControlsUI>& t) {
    DescribeFrame(t);
    t.Field("status", &ControlsUI::status).Field("rows", &ControlsUI::rows);
    t.Op("Listen", &ControlsUI::Listen).Op("ResetToDefaults", &ControlsUI::ResetToDefaults);
}

std::string ControlsUI::PadTypeShown() {
    InputController::Init();
    const InputState& state = InputController::State();
    if (state.currentSet && state.currentSet->inputType != InputController::INPUT_TYPE_PC)
        return state.currentSet->inputType;
    if (state.joysticks.size() > 1) return state.joysticks[1];
    return InputController::INPUT_TYPE_XBOX;
}

void ControlsUI::Listen(std::string control) {
    if (ControlIndex(control) < 0) {
        eng::Log::Warning(gameObject()->Name() + ": no control \"" + control + "\" to rebind");
        return;
    }
    // While a wait is running the listener is already LISTENER_REBIND, so choosing another row
    // must keep the saved one; the lines below then restart the clock for the new control.
    if (listening.empty()) previousListener = InputController::State().listener;
    listening = std::move(control);
    listenFrame = eng::Time::frameCount(services());
    waited = 0;
    InputController::State().listener = InputController::LISTENER_REBIND;
}

void ControlsUI::ResetToDefaults() {
    // A wait left open would bind the next key over the defaults just restored.
    StopListening();
    InputController::ResetBindings();
}

void ControlsUI::Update() {
    FrameUI::Update();
    const int64_t frame = eng::Time::frameCount(services());
    if (quietUntil && frame > *quietUntil) {
        quietUntil.reset();
        InputController::State().listener = previousListener;
    }
    // A Listen in frame 50 is first polled in frame 51, so the press that submitted the row is not
    // taken as the choice. Unscaled time lets the wait run out in a paused game too.
    if (!listening.empty() && frame > listenFrame) {
        waited += eng::Time::unscaledDeltaTime(services());
        if (TakePress() || waited >= LISTEN_SECONDS) StopListening();
    }
    ShowStatus();
}

bool ControlsUI::TakePress() {
    const std::vector<SDL_Keycode> keys = InputController::KeysWentDown();
    if (!keys.empty()) {
        InputController::BindKey(listening, keys.front());
        return true;
    }
    const auto pad = InputController::PadButtonWentDown();
    if (!pad || !IsAction(listening)) return false;
    const std::vector<std::string>& types = InputController::State().joysticks;
    // Index 0 is not bound as a pad, which matches PadTypeShown starting at entry 1, and the upper
    // check keeps the lookup below inside the list. A refused press leaves the wait running.
    if (pad->first <= 0 || pad->first >= int(types.size())) return false;
    InputController::BindPadButton(types[std::size_t(pad->first)], listening,
                                   "joystick button " + std::to_string(pad->second));
    return true;
}

void ControlsUI::StopListening() {
    // ResetToDefaults also calls this with no wait open; going on would later restore a
    // previousListener that is empty or left from an earlier wait.
    if (listening.empty()) return;
    listening.clear();
    // The menus take the keys back one frame later, when the press that ended the wait is over.
    quietUntil = eng::Time::frameCount(services());
}

void ControlsUI::OnDisable() {
    FrameUI::OnDisable();
    // With neither a wait nor a quiet frame pending, this screen has not taken the listener and
    // must leave it as it is.
    if (listening.empty() && !quietUntil) return;
    listening.clear();
    quietUntil.reset();
    InputController::State().listener = previousListener;
}

void ControlsUI::ShowStatus() {
    eng::Text* text = status.Get();
    if (!text) return;
    if (!listening.empty()) {
        text->SetText(Lang::Get(IsAction(listening) ? "controls-press" : "controls-press-key", "(control)",
                                ControlName(listening)));
        return;
    }
    // The selected row's clash first, else the first clash of any row.
    std::vector<std::string> order;
    if (eng::EventSystem* events = FindService<eng::EventSystem>())
        if (eng::GameObject* selected = events->CurrentSelectedGameObject())
            if (const ControlRowUI* row = selected->GetComponent<ControlRowUI>())
                order.push_back(row->control);
    for (const char* control : LOGICAL_CONTROLS)
        order.emplace_back(control);
    for (const std::string& control : order)
        for (const std::string& type : {std::string(InputController::INPUT_TYPE_PC), PadTypeShown()}) {
            const std::vector<std::string> clashes = InputController::ConflictsOf(type, control);
            if (clashes.empty()) continue;
            std::string shown = Lang::Get("controls-conflict", "(control)", ControlName(control));
            const std::string other = "(other)";
            // The call above fills in one placeholder, so the second is replaced by hand; a
            // translation without it is shown unchanged.
            if (const auto at = shown.find(other); at != std::string::npos)
                shown.replace(at, other.size(), ControlName(clashes.front()));
            text->SetText(shown);
            return;
        }
    text->SetText(Lang::Get("controls-hint"));
}

} // namespace game
