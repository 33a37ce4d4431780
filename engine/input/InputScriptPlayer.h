#pragma once
// Plays a parsed script against the frame clock: hands out, frame by frame, the presses and releases due.

#include "engine/input/InputScript.h"

#include <cstdint>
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

    // Every step due by this frame, in script order within a frame; frames skipped over are caught up.
    std::vector<Step> TakeDue(int64_t frame);
    bool Finished() const { return next >= steps.size(); }

private:
    std::vector<Step> steps;
    std::size_t next = 0;
};

} // namespace eng
