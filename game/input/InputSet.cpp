/*
 * Answers which physical control stands behind a logical button name for one device type. The two
 * constructors fill different halves of the set, keyboard codes or pad names, and the half left
 * out keeps its "no control" defaults. The lookups compare the name with InputController's button
 * constants and hand back the matching member, so callers need not know which kind of set they
 * hold.
 */
#include "game/input/InputSet.h"

#include "game/input/InputController.h"

#include <utility>

namespace game {
namespace {
// PadButtonFor returns a reference, so its "none" answer has to be an object that outlives the
// call; a local or temporary string would dangle.
const std::string NO_BUTTON;
} // namespace

// The four direction keys are not parameters: they stay SDLK_UNKNOWN, and DirectionKeyFor answers
// that, until they are assigned on the finished object.
InputSet::InputSet(std::string type, SDL_Keycode submitKey, SDL_Keycode backKey, SDL_Keycode extraKey,
                   SDL_Keycode pauseKey, SDL_Keycode jumpKey, SDL_Keycode attackKey)
    : inputType(std::move(type)), keysubmit(submitKey), keyback(backKey), keyextra(extraKey),
      keypause(pauseKey), keyjump(jumpKey), keyattack(attackKey) {}

// The horizontal axis comes before the vertical one here, while the members are declared the other
// way round. Both are strings, so swapped arguments compile without a complaint.
InputSet::InputSet(std::string type, std::string submitButton, std::string backButton,
                   std::string extraButton, std::string pauseButton, std::string jumpButton,
                   std::string attackButton, std::string horizontalAxis, std::string verticalAxis)
    : inputType(std::move(type)), submit(std::move(submitButton)), back(std::move(backButton)),
      extra(std::move(extraButton)), pause(std::move(pauseButton)), jump(std::move(jumpButton)),
      attack(std::move(attackButton)), dPadVerticalAxis(std::move(verticalAxis)),
      dPadHorizontalAxis(std::move(horizontalAxis)) {}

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
