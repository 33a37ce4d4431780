#pragma once
// Held state and this frame's edges of every control that can be pressed: keys, mouse buttons, pad buttons.
// Changes are queued as they arrive and take effect together when the next frame begins, so every reader in a
// frame sees the same state.

#include <compare>
#include <map>
#include <vector>

namespace eng {

enum class ControlKind { Key, Mouse, Pad };

// What a query asks of a control: held now, went down this frame, went up this frame.
enum class ButtonEdge { Held, Down, Up };

struct ControlId {
    ControlKind kind = ControlKind::Key;
    int device = 0; // pad slot; 0 for the keyboard and the mouse
    int code = 0;   // SDL key code, mouse button number (0 primary) or pad control

    auto operator<=>(const ControlId&) const = default;
};

class ButtonStates {
public:
    void Queue(ControlId id, bool pressed);
    // Releases whatever the device holds or has queued, as when a pad is unplugged mid-press.
    void QueueReleaseDevice(ControlKind kind, int device);

    // Starts a frame: clears the previous edges and applies the queued changes in order. A press and release
    // of one control within one frame keep the release for the next frame, so even the shortest tap is seen
    // held for exactly one frame, as a scripted tap is.
    void Advance();

    bool Query(ControlId id, ButtonEdge edge) const;
    bool Held(ControlId id) const { return Query(id, ButtonEdge::Held); }
    bool WentDown(ControlId id) const { return Query(id, ButtonEdge::Down); }
    bool WentUp(ControlId id) const { return Query(id, ButtonEdge::Up); }
    bool AnyHeld() const;
    bool AnyWentDown() const;
    // The controls of one kind that went down this frame, in the order of their ids.
    std::vector<ControlId> WentDownOfKind(ControlKind kind) const;

private:
    struct State {
        bool held = false;
        bool down = false;
        bool up = false;
    };
    struct Change {
        ControlId id;
        bool pressed;
    };

    // False when the change has to wait for the next frame.
    static bool Apply(State& state, bool pressed);

    std::map<ControlId, State> states;
    std::vector<Change> queue;
};

} // namespace eng
