#pragma once
// A movement flag of the input facade (IS_LEFT, IS_RIGHT). The on-screen button writes it by assignment
// and holds it while touched; reading it is true while the touch holds it or the keyboard, a stick or a
// D-pad points the same way. The devices only ever add to what the touch holds, so a key released never
// clears a finger's hold, and every reader sees one answer.

namespace game {

class HeldDirection {
public:
    // -1 for left, +1 for right.
    explicit constexpr HeldDirection(int sign) : direction(sign < 0 ? -1 : 1) {}
    // A copy would carry a direction and a stale touch; flags are read and written, never copied.
    HeldDirection(const HeldDirection&) = delete;
    HeldDirection& operator=(const HeldDirection&) = delete;

    // What the touch button holds.
    HeldDirection& operator=(bool held) {
        touched = held;
        return *this;
    }
    operator bool() const { return touched || DeviceHolds(); }

    bool Touched() const { return touched; }
    // A key of the keyboard's "left" or "right" (the arrows and A/D as shipped), a pad's left stick past
    // the threshold, or any pad's D-pad.
    bool DeviceHolds() const;

private:
    int direction;
    bool touched = false;
};

} // namespace game
