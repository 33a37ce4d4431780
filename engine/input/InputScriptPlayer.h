#pragma once
// Plays a parsed script against the frame clock: hands out, frame by frame, the presses and releases due. A
// section that starts at a mark waits until the mark is raised; its times then count from that frame.

#include "engine/input/InputScript.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class InputScriptPlayer {
public:
    struct Step {
        int64_t frame;
        bool pressed; // false: released (an axis returns to 0)
        ScriptControl control;
    };

    // Replaces whatever was playing; a tap becomes a press on its frame and a release on the next.
    void Start(const InputScript& script);
    void Stop();

    // The game raised a mark on this frame: when it is the one the next waiting section starts at, that
    // section's steps are due from this frame on (a step due at once comes with the next TakeDue).
    void Mark(std::string_view name, int64_t frame);

    // Every step due by this frame, in script order within a frame; frames skipped over are caught up.
    std::vector<Step> TakeDue(int64_t frame);
    bool Finished() const { return next >= due.size() && nextSection >= sections.size(); }

private:
    struct Section {
        std::string mark;
        std::vector<Step> steps; // frames from the mark
    };

    void Schedule(const std::vector<Step>& steps, int64_t from);

    std::vector<Step> due; // steps of the sections started, in the frames of the run
    std::size_t next = 0;
    std::vector<Section> sections; // the sections still waiting for their marks, from `nextSection` on
    std::size_t nextSection = 0;
};

} // namespace eng
