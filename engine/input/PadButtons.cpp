/*
 * Translates between a pad's own button numbers and control codes, which are SDL buttons plus two
 * codes for the triggers. Each kind of pad has one array whose index is the number, and both
 * directions search or index that same array, so they cannot disagree.
 */
#include "engine/input/PadButtons.h"

#include <array>

namespace eng {
namespace {

// The order is the meaning: moving an entry renumbers the button for every name that uses it. The
// triggers have no number here.
constexpr std::array XBOX_NUMBERING{
    int(SDL_CONTROLLER_BUTTON_A),
    int(SDL_CONTROLLER_BUTTON_B),
    int(SDL_CONTROLLER_BUTTON_X),
    int(SDL_CONTROLLER_BUTTON_Y),
    int(SDL_CONTROLLER_BUTTON_LEFTSHOULDER),
    int(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER),
    int(SDL_CONTROLLER_BUTTON_BACK),
    int(SDL_CONTROLLER_BUTTON_START),
    int(SDL_CONTROLLER_BUTTON_LEFTSTICK),
    int(SDL_CONTROLLER_BUTTON_RIGHTSTICK),
};

// SDL names buttons by position (A is the bottom face button), so Square is X and Cross is A.
constexpr std::array PLAYSTATION_NUMBERING{
    int(SDL_CONTROLLER_BUTTON_X),
    int(SDL_CONTROLLER_BUTTON_A),
    int(SDL_CONTROLLER_BUTTON_B),
    int(SDL_CONTROLLER_BUTTON_Y),
    int(SDL_CONTROLLER_BUTTON_LEFTSHOULDER),
    int(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER),
    PAD_LEFT_TRIGGER,
    PAD_RIGHT_TRIGGER,
    int(SDL_CONTROLLER_BUTTON_BACK),
    int(SDL_CONTROLLER_BUTTON_START),
    int(SDL_CONTROLLER_BUTTON_LEFTSTICK),
    int(SDL_CONTROLLER_BUTTON_RIGHTSTICK),
    int(SDL_CONTROLLER_BUTTON_GUIDE),
    int(SDL_CONTROLLER_BUTTON_TOUCHPAD),
};

// Gives -1 for a control without a number, such as a trigger in the Xbox numbering.
template <std::size_t N> int NumberIn(const std::array<int, N>& numbering, int control) {
    for (std::size_t i = 0; i < N; ++i)
        if (numbering[i] == control) return int(i);
    return -1;
}

// Number 10 is the left stick's button on PlayStation but nothing on Xbox, whose numbers end at 9.
template <std::size_t N> std::optional<int> ControlIn(const std::array<int, N>& numbering, int number) {
    if (number < 0 || number >= int(N)) return std::nullopt;
    return numbering[std::size_t(number)];
}

} // namespace

// Every type not listed, unknown ones included, is numbered like an Xbox pad.
PadKind PadKindOf(SDL_GameControllerType type) {
    switch (type) {
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5:
        return PadKind::PlayStation;
    default:
        return PadKind::Xbox;
    }
}

int PadButtonNumber(PadKind kind, int control) {
    return kind == PadKind::PlayStation ? NumberIn(PLAYSTATION_NUMBERING, control)
                                        : NumberIn(XBOX_NUMBERING, control);
}

// The inverse of PadButtonNumber: on PlayStation, number 1 gives SDL's A, and A gives 1 back.
std::optional<int> PadControlOfNumber(PadKind kind, int number) {
    return kind == PadKind::PlayStation ? ControlIn(PLAYSTATION_NUMBERING, number)
                                        : ControlIn(XBOX_NUMBERING, number);
}

} // namespace eng
