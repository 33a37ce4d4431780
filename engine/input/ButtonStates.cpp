/*
 * Turns queued presses and releases into one steady state per control for each frame. Queue only
 * appends; Advance clears the old edges and feeds the queue through Apply in order, and the
 * queries then read the resulting map. The map keeps only controls that are held or that the
 * latest Advance touched, so a missing entry reads as not pressed.
 */
#include "engine/input/ButtonStates.h"

#include <algorithm>
#include <set>

namespace eng {

void ButtonStates::Queue(ControlId id, bool pressed) {
    queue.push_back({id, pressed});
}

void ButtonStates::QueueReleaseDevice(ControlKind kind, int device) {
    // Ids are gathered before queueing because Queue appends to the vector read here. Queued
    // changes count too, or a press still waiting would go down later and stay held.
    std::set<ControlId> ids;
    for (const auto& [id, state] : states)
        if (id.kind == kind && id.device == device) ids.insert(id);
    for (const Change& change : queue)
        if (change.id.kind == kind && change.id.device == device) ids.insert(change.id);
    for (const ControlId& id : ids)
        Queue(id, false);
}

bool ButtonStates::Apply(State& state, bool pressed) {
    if (pressed) {
        // A repeated press of a held control makes no second down edge.
        if (!state.held) state.held = state.down = true;
        return true;
    }
    if (!state.held) return true;
    if (state.down) return false;
    state.held = false;
    state.up = true;
    return true;
}

void ButtonStates::Advance() {
    for (auto it = states.begin(); it != states.end();) {
        it->second.down = it->second.up = false;
        it = it->second.held ? std::next(it) : states.erase(it);
    }
    std::vector<Change> pending;
    pending.swap(queue);
    // Once one change of a control waits, the later ones wait behind it so their order is kept.
    std::set<ControlId> waiting;
    for (const Change& change : pending) {
        // Press, release, press queued together: this frame applies the first press, and the next
        // applies the other two, leaving held, down and up all true.
        if (waiting.count(change.id) || !Apply(states[change.id], change.pressed)) {
            waiting.insert(change.id);
            queue.push_back(change);
        }
    }
}

bool ButtonStates::Query(ControlId id, ButtonEdge edge) const {
    auto it = states.find(id);
    if (it == states.end()) return false;
    switch (edge) {
    case ButtonEdge::Held:
        return it->second.held;
    case ButtonEdge::Down:
        return it->second.down;
    case ButtonEdge::Up:
        return it->second.up;
    }
    return false;
}

bool ButtonStates::AnyHeld() const {
    return std::any_of(states.begin(), states.end(), [](const auto& entry) { return entry.second.held; });
}

bool ButtonStates::AnyWentDown() const {
    return std::any_of(states.begin(), states.end(), [](const auto& entry) { return entry.second.down; });
}

std::vector<ControlId> ButtonStates::WentDownOfKind(ControlKind kind) const {
    std::vector<ControlId> down;
    for (const auto& [id, state] : states)
        if (id.kind == kind && state.down) down.push_back(id);
    return down;
}

} // namespace eng
