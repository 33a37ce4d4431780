#include "game/input/InputSet.h"

#include "game/input/InputController.h"

#include <utility>

namespace game {
namespace {
const std::string NO_BUTTON;
const std::optional<eng::KeyQuery> NO_QUERY;

// The place of an action button in InputSet::padQueries, or -1.
int ActionIndex(std::string_view button) {
    const char* actions[] = {InputController::BUTTON_SUBMIT, InputController::BUTTON_BACK,
                             InputController::BUTTON_EXTRA,  InputController::BUTTON_PAUSE,
                             InputController::BUTTON_JUMP,   InputController::BUTTON_ATTACK};
    for (int i = 0; i < 6; ++i)
        if (button == actions[i]) return i;
    return -1;
}
} // namespace

InputSet::InputSet(std::string type, SDL_Keycode submitKey, SDL_Keycode backKey, SDL_Keycode extraKey,
                   SDL_Keycode pauseKey, SDL_Keycode jumpKey, SDL_Keycode attackKey)
    : inputType(std::move(type)), keysubmit(submitKey), keyback(backKey), keyextra(extraKey),
      keypause(pauseKey), keyjump(jumpKey), keyattack(attackKey) {}

InputSet::InputSet(std::string type, std::string submitButton, std::string backButton,
                   std::string extraButton, std::string pauseButton, std::string jumpButton,
                   std::string attackButton, std::string horizontalAxis, std::string verticalAxis)
    : inputType(std::move(type)), submit(std::move(submitButton)), back(std::move(backButton)),
      extra(std::move(extraButton)), pause(std::move(pauseButton)), jump(std::move(jumpButton)),
      attack(std::move(attackButton)), dPadVerticalAxis(std::move(verticalAxis)),
      dPadHorizontalAxis(std::move(horizontalAxis)) {
    ResolvePadButtons();
}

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

SDL_Keycode InputSet::KeyFor(std::string_view button) const {
    if (button == InputController::BUTTON_SUBMIT) return keysubmit;
    if (button == InputController::BUTTON_BACK) return keyback;
    if (button == InputController::BUTTON_EXTRA) return keyextra;
    if (button == InputController::BUTTON_PAUSE) return keypause;
    if (button == InputController::BUTTON_JUMP) return keyjump;
    if (button == InputController::BUTTON_ATTACK) return keyattack;
    return SDLK_UNKNOWN;
}

const std::string& InputSet::PadButtonFor(std::string_view button) const {
    if (button == InputController::BUTTON_SUBMIT) return submit;
    if (button == InputController::BUTTON_BACK) return back;
    if (button == InputController::BUTTON_EXTRA) return extra;
    if (button == InputController::BUTTON_PAUSE) return pause;
    if (button == InputController::BUTTON_JUMP) return jump;
    if (button == InputController::BUTTON_ATTACK) return attack;
    return NO_BUTTON;
}

SDL_Keycode InputSet::DirectionKeyFor(std::string_view direction) const {
    if (direction == InputController::BUTTON_DPAD_UP) return keyup;
    if (direction == InputController::BUTTON_DPAD_DOWN) return keydown;
    if (direction == InputController::BUTTON_DPAD_LEFT) return keyleft;
    if (direction == InputController::BUTTON_DPAD_RIGHT) return keyright;
    return SDLK_UNKNOWN;
}

} // namespace game
