#pragma once
// The marks a run raises for input scripts ("@ level:level-forest-2" in a script waits for one): whenever the
// scene, the level, the screen or the cutscene of the status line changes, "scene:<name>", "level:<name>",
// "screen:<name>" or "cutscene:<name>", and "<field>:none" when it no longer has one (a cutscene's end).
// Read once a frame, after the frame has run.

#include <string>
#include <vector>

namespace host {

class StatusMarks {
public:
    // The marks of what changed since the last call (on the first call, of everything that has a value), in
    // the order scene, level, screen, cutscene. `scene` is the scene in play; the others are read from the
    // status line.
    std::vector<std::string> Changes(const std::string& scene);

private:
    std::string lastScene, lastLevel, lastScreen, lastCutscene;
};

} // namespace host
