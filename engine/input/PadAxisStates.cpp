/*
 * Keeps one value per slot and axis, changed only by Advance, which applies the queued readings in
 * order. Advance also reports triggers that cross the press threshold, so that they can act as
 * buttons.
 */
#include "engine/input/PadAxisStates.h"

#include "engine/input/PadButtons.h"

#include <algorithm>

namespace eng {
namespace {

int TriggerControl(int axis) {
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) return PAD_LEFT_TRIGGER;
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return PAD_RIGHT_TRIGGER;
    return -1;
}

bool Pulled(float value) {
    return value > PAD_TRIGGER_PRESS_THRESHOLD;
}

} // namespace

void PadAxisStates::Queue(int slot, SDL_GameControllerAxis axis, float value) {
    queue.push_back({{slot, int(axis)}, std::clamp(value, -1.0f, 1.0f)});
}

// The zeros go through the queue too, so a trigger still pulled is reported as released by the
// next Advance.
void PadAxisStates::QueueResetSlot(int slot) {
    for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis)
        Queue(slot, SDL_GameControllerAxis(axis), 0.0f);
}

std::vector<PadAxisStates::TriggerChange> PadAxisStates::Advance() {
    std::vector<TriggerChange> triggers;
    for (const Change& change : queue) {
        float& value = values[change.key];
        int control = TriggerControl(change.key.second);
        // Each change is compared with the one before it, so a pull and release queued together
        // report both. An axis not seen before starts at 0.
        if (control >= 0 && Pulled(value) != Pulled(change.value))
            triggers.push_back({change.key.first, control, Pulled(change.value)});
        value = change.value;
    }
    queue.clear();
    return triggers;
}

float PadAxisStates::Value(int slot, SDL_GameControllerAxis axis) const {
    auto it = values.find({slot, int(axis)});
    return it == values.end() ? 0.0f : it->second;
}

// The raw range is uneven: -32768 / 32767 falls just below -1 and is clamped.
float PadAxisStates::Normalize(Sint16 raw) {
    return std::clamp(float(raw) / 32767.0f, -1.0f, 1.0f);
}

} // namespace eng
