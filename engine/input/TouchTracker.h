#pragma once
// Fingers on the screen with their phase in the current frame. Like buttons, changes are queued and take
// effect when the next frame begins; a finger that comes and goes between two frames is still seen beginning
// in one frame and ending in the next.

#include "engine/core/Math.h"
#include "engine/input/Touch.h"

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace eng {

class TouchTracker {
public:
    // SDL's touch device and finger ids together name one finger.
    using FingerKey = std::pair<int64_t, int64_t>;

    void QueueDown(FingerKey finger, Vec2 position);
    void QueueMove(FingerKey finger, Vec2 position);
    void QueueUp(FingerKey finger, Vec2 position);

    void Advance();

    const std::vector<Touch>& Touches() const { return touches; }

private:
    enum class ChangeKind { Down, Move, Up };
    struct Change {
        ChangeKind kind;
        FingerKey finger;
        Vec2 position;
    };

    // False when the change has to wait for the next frame.
    bool Apply(const Change& change);
    int FindFinger(FingerKey finger) const;
    int LowestFreeFingerId() const;

    std::vector<FingerKey> keys; // parallel to touches
    std::vector<Touch> touches;
    std::vector<Change> queue;
};

} // namespace eng
