#pragma once
// The analog values of every pad's sticks and triggers, queued like buttons so that a frame reads one value.

#include <SDL.h>

#include <map>
#include <utility>
#include <vector>

namespace eng {

class PadAxisStates {
public:
    // A trigger crossing the half-way mark, to be fed to the buttons as a press or release of that trigger.
    struct TriggerChange {
        int slot;
        int control;
        bool pressed;
    };

    // Values run from -1 to 1 (triggers 0 to 1) in SDL's sense: a stick's y grows downwards.
    void Queue(int slot, SDL_GameControllerAxis axis, float value);
    void QueueResetSlot(int slot);

    std::vector<TriggerChange> Advance();

    float Value(int slot, SDL_GameControllerAxis axis) const;

    // SDL's raw axis reading as a value from -1 to 1.
    static float Normalize(Sint16 raw);

private:
    using Key = std::pair<int, int>;
    struct Change {
        Key key;
        float value;
    };

    std::map<Key, float> values;
    std::vector<Change> queue;
};

} // namespace eng
