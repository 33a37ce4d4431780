/*
 * Holds the bindings of one device type: a key list per logical control, a name and a parsed query
 * per pad action, and up to two D-pad axes. Lookups go through a control's place in
 * LOGICAL_CONTROLS, where the actions stand first, so that order, the list in ResolvePadButtons
 * and the cases in PadButtonSlot have to agree. Names and queries change together through
 * SetPadButton.
 */
#include "game/input/InputSet.h"

#include "game/input/InputController.h"

#include "engine/core/Log.h"

#include <utility>

namespace game {
namespace {
// The getters return references, so an unknown control needs something that outlives the call to
// refer to.
const std::string NO_BUTTON;
const std::optional<eng::KeyQuery> NO_QUERY;
const std::vector<SDL_Keycode> NO_KEYS;

// The place of an action button in InputSet::padQueries, or -1.
int ActionIndex(std::string_view button) {
    const int index = ControlIndex(button);
    return index < int(ACTION_CONTROLS) ? index : -1;
}
} // namespace

int ControlIndex(std::string_view control) {
    for (std::size_t i = 0; i < LOGICAL_CONTROLS.size(); ++i)
        if (control == LOGICAL_CONTROLS[i]) return int(i);
    return -1;
}

InputSet::InputSet(std::string type,
                   std::array<std::vector<SDL_Keycode>, LOGICAL_CONTROLS.size()> controlKeys)
    : inputType(std::move(type)), keys(std::move(controlKeys)) {}

// The axis lookups read the members, not the parameters, which have been moved from by then.
// Members are initialised in the order the class declares them, so the two axis names must be
// declared before the two axes.
InputSet::InputSet(std::string type, std::string submitButton, std::string backButton,
                   std::string extraButton, std::string pauseButton, std::string jumpButton,
                   std::string attackButton, std::string horizontalAxis, std::string verticalAxis)
    : inputType(std::move(type)), submit(std::move(submitButton)), back(std::move(backButton)),
      extra(std::move(extraButton)), pause(std::move(pauseButton)), jump(std::move(jumpButton)),
      attack(std::move(attackButton)), dPadVerticalAxis(std::move(verticalAxis)),
      dPadHorizontalAxis(std::move(horizontalAxis)),
      dPadVertical(dPadVerticalAxis.empty() ? std::nullopt : eng::FindNamedAxis(dPadVerticalAxis)),
      dPadHorizontal(dPadHorizontalAxis.empty() ? std::nullopt : eng::FindNamedAxis(dPadHorizontalAxis)) {
    // An empty name means the device has no such axis and passes silently. An unknown name is
    // warned about and leaves the axis unset, and DPadUpdate then skips it.
    if (!dPadVerticalAxis.empty() && !dPadVertical)
        eng::Log::Warning("InputSet " + inputType + ": no axis called '" + dPadVerticalAxis + "'");
    if (!dPadHorizontalAxis.empty() && !dPadHorizontal)
        eng::Log::Warning("InputSet " + inputType + ": no axis called '" + dPadHorizontalAxis + "'");
    ResolvePadButtons();
}

// Reads all names again, not just a changed one. An empty name gets no query.
void InputSet::ResolvePadButtons() {
    const std::string* names[] = {&submit, &back, &extra, &pause, &jump, &attack};
    for (std::size_t i = 0; i < padQueries.size(); ++i)
        padQueries[i] = names[i]->empty() ? std::nullopt : eng::ParseKeyName(*names[i]);
}

std::string* InputSet::PadButtonSlot(std::string_view button) {
    switch (ActionIndex(button)) {
    case 0:
        return &submit;
    case 1:
        return &back;
    case 2:
        return &extra;
    case 3:
        return &pause;
    case 4:
        return &jump;
    case 5:
        return &attack;
    default:
        return nullptr;
    }
}

// A direction or an unknown name has no slot and is ignored. An empty name leaves the action
// without a button.
void InputSet::SetPadButton(std::string_view button, std::string name) {
    std::string* slot = PadButtonSlot(button);
    if (!slot) return;
    *slot = std::move(name);
    ResolvePadButtons();
}

const std::optional<eng::KeyQuery>& InputSet::PadQueryFor(std::string_view button) const {
    const int index = ActionIndex(button);
    return index < 0 ? NO_QUERY : padQueries[std::size_t(index)];
}

const std::vector<SDL_Keycode>& InputSet::KeysFor(std::string_view control) const {
    const int index = ControlIndex(control);
    return index < 0 ? NO_KEYS : keys[std::size_t(index)];
}

// Replaces the whole list, so references from KeysFor show the new keys afterwards.
void InputSet::SetKeys(std::string_view control, std::vector<SDL_Keycode> list) {
    const int index = ControlIndex(control);
    if (index >= 0) keys[std::size_t(index)] = std::move(list);
}

const std::string& InputSet::PadButtonFor(std::string_view button) const {
    if (button == InputController::BUTTON_SUBMIT) return submit;
    if (button == InputController::BUTTON_BACK) return back;
    if (button == InputController::BUTTON_EXTRA) return extra;
    if (button == InputController::BUTTON_PAUSE) return pause;
    if (button == InputController::BUTTON_JUMP) return jump;
    if (button == InputController::BUTTON_ATTACK) return attack;
    // Directions end up here: an empty name, which callers take as no button.
    return NO_BUTTON;
}

} // namespace game
