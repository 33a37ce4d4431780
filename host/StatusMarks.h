#pragma once
// The marks a run raises for input scripts ("@ level:level-forest-2" in a script waits for one): whenever the
// scene, the level or the screen of the status line changes, "scene:<name>", "level:<name>" or
// "screen:<name>". Read once a frame, after the frame has run.

#include <string>
#include <vector>

namespace host {

class StatusMarks {
public:
    // The marks of what changed since the last call (on the first call, of everything that has a value), in
    // the order scene, level, screen. `scene` is the scene in play; the others are read from the status line.
    std::vector<std::string> Changes(const std::string& scene);

private:
    std::string lastScene, lastLevel, lastScreen;
};

} // namespace host
