#include "engine/input/InputScriptPlayer.h"

#include <algorithm>

namespace eng {

void InputScriptPlayer::Start(const InputScript& script) {
    Stop();
    std::vector<Step> fromStart;
    sections.resize(script.Marks().size());
    for (std::size_t i = 0; i < sections.size(); ++i)
        sections[i].mark = script.Marks()[i];
    for (const ScriptEvent& event : script.Events()) {
        std::vector<Step>& steps = event.section == 0 ? fromStart : sections[event.section - 1].steps;
        if (event.action != ScriptAction::Release) steps.push_back({event.frame, true, event.control});
        if (event.action == ScriptAction::Release) steps.push_back({event.frame, false, event.control});
        if (event.action == ScriptAction::Tap) steps.push_back({event.frame + 1, false, event.control});
    }
    Schedule(fromStart, 0);
}

void InputScriptPlayer::Stop() {
    due.clear();
    next = 0;
    sections.clear();
    nextSection = 0;
}

void InputScriptPlayer::Mark(std::string_view name, int64_t frame) {
    if (nextSection >= sections.size() || sections[nextSection].mark != name) return;
    Schedule(sections[nextSection].steps, frame);
    sections[nextSection].steps.clear();
    ++nextSection;
}

// Adds the steps, `from` frames on, to the steps not yet taken, keeping them in order of frame (and of the
// script within a frame: a later section's steps come after an earlier one's on the same frame).
void InputScriptPlayer::Schedule(const std::vector<Step>& steps, int64_t from) {
    due.erase(due.begin(), due.begin() + std::ptrdiff_t(next));
    next = 0;
    for (const Step& step : steps)
        due.push_back({step.frame + from, step.pressed, step.control});
    std::stable_sort(due.begin(), due.end(), [](const Step& a, const Step& b) { return a.frame < b.frame; });
}

std::vector<InputScriptPlayer::Step> InputScriptPlayer::TakeDue(int64_t frame) {
    std::vector<Step> taken;
    while (next < due.size() && due[next].frame <= frame)
        taken.push_back(due[next++]);
    return taken;
}

} // namespace eng
