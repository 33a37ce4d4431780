/*
 * Flattens a script into single presses and releases sorted by frame, then hands them out through
 * one index that only moves forward until Start or Stop resets it.
 */
#include "engine/input/InputScriptPlayer.h"

#include <algorithm>

namespace eng {

void InputScriptPlayer::Start(const InputScript& script) {
    steps.clear();
    next = 0;
    for (const ScriptEvent& event : script.Events()) {
        if (event.action != ScriptAction::Release) steps.push_back({event.frame, true, event.control});
        if (event.action == ScriptAction::Release) steps.push_back({event.frame, false, event.control});
        // A tap at frame 30 becomes a press at 30 and a release at 31.
        if (event.action == ScriptAction::Tap) steps.push_back({event.frame + 1, false, event.control});
    }
    // TakeDue stops at the first step not yet due, so the steps must be in frame order. The sort
    // is stable to keep script order within a frame.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const Step& a, const Step& b) { return a.frame < b.frame; });
}

void InputScriptPlayer::Stop() {
    steps.clear();
    next = 0;
}

std::vector<InputScriptPlayer::Step> InputScriptPlayer::TakeDue(int64_t frame) {
    std::vector<Step> due;
    while (next < steps.size() && steps[next].frame <= frame)
        due.push_back(steps[next++]);
    return due;
}

} // namespace eng
