/*
 * Finds names in braces and swaps those ControlIndex knows for the label of a device. One function
 * only reports whether a text holds such a name, the other builds the new text piece by piece.
 */
#include "game/lang/ControlText.h"

#include "game/input/ControlLabels.h"
#include "game/input/InputController.h"
#include "game/input/InputSet.h"
#include "game/lang/Lang.h"

namespace game {
namespace {

// The phone's on-screen buttons: arrows for the two that steer, the control's name for the others.
std::string TouchLabel(std::string_view control) {
    if (control == InputController::BUTTON_DPAD_LEFT) return "◀";
    if (control == InputController::BUTTON_DPAD_RIGHT) return "▶";
    return "[" + Lang::Get("control-" + std::string(control)) + "]";
}

} // namespace

bool HasControlPlaceholder(std::string_view text) {
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) return false;
        if (ControlIndex(text.substr(open + 1, close - open - 1)) >= 0) return true;
    }
    return false;
}

// For "Press {jump} or {x}" the loop copies "Press ", writes the label of jump, then copies " or "
// and the unknown {x} with its braces.
std::string ExpandControls(std::string_view text, std::string_view device) {
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('{', at);
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        // Without a closing brace nothing more can be a placeholder; the rest is copied unchanged
        // after the loop.
        if (close == std::string_view::npos) break;
        const std::string_view name = text.substr(open + 1, close - open - 1);
        out.append(text.substr(at, open - at));
        if (ControlIndex(name) < 0) {
            out.append(text.substr(open, close - open + 1));
        } else {
            // When the device gives an empty label, the keyboard's label stands in for it.
            std::string label = device == CONTROLS_OF_TOUCH ? TouchLabel(name) : ControlLabel(device, name);
            out.append(label.empty() ? ControlLabel(InputController::INPUT_TYPE_PC, name) : label);
        }
        at = close + 1;
    }
    if (at < text.size()) out.append(text.substr(at));
    return out;
}

} // namespace game
