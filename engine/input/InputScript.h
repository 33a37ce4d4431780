#pragma once
// Recorded input as text, one timed event a line:
//
//     <seconds> <press|release|tap> <control>     # a comment
//
// The time becomes frame round(seconds x 60) of the run's frame clock, counted from the start of the run
// whatever the time scale. A tap is held for exactly one frame: down on its frame, up on the next. Controls:
//   a logical name        looked up in the game's LogicalKeyTable ("jump", "submit", ...)
//   key:<SDL key name>    key:Return, key:Left Ctrl, key:A
//   pad:<SDL button name> pad:a, pad:start, pad:dpup ... (plugs in a virtual pad if none is attached)
//   axis:<SDL axis>=<v>   axis:leftx=-1, axis:righttrigger=1 (values as SDL reads them: -1..1, a stick's y
//                         grows downwards, triggers 0..1); release returns the axis to 0 and may
//                         leave the value out (release axis:leftx)
//   touch:<x>,<y>         a finger at that point of a 1920x1080 screen, scaled to the real one
//   mouse:<x>,<y>         the mouse moved there and its primary button used
//
// A line `@ <mark>` starts a section: the times after it count from the frame on which the game raises that
// mark (the host raises "scene:<name>", "level:<name>" and "screen:<name>" when they change), the first time
// it is raised after the section before it began. A long run (a new game through every level) is then the
// levels' own scripts one after another, each from its level's start, and stays right when a level gets
// longer. Events before the first mark count from the start of the run.
// Parsing is pure: the script either holds its events or, if any line is malformed, only the errors.

#include "engine/core/Math.h"
#include "engine/input/LogicalKeyTable.h"

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

enum class ScriptAction { Press, Release, Tap };

struct ScriptKey {
    SDL_Keycode key;
};
struct ScriptPadButton {
    SDL_GameControllerButton button;
};
struct ScriptPadAxis {
    SDL_GameControllerAxis axis;
    float value;
};
struct ScriptTouch {
    Vec2 point; // on the 1920x1080 reference screen
};
struct ScriptMouse {
    Vec2 point; // on the 1920x1080 reference screen
};
using ScriptControl = std::variant<ScriptKey, ScriptPadButton, ScriptPadAxis, ScriptTouch, ScriptMouse>;

struct ScriptEvent {
    int64_t frame = 0; // from the start of its section
    int section = 0;   // 0: from the start of the run; n: from the raising of Marks()[n - 1]
    ScriptAction action = ScriptAction::Press;
    ScriptControl control;
    int line = 0;
};

struct InputScriptError {
    std::string file;
    int line = 0; // 0 when the error concerns the whole file
    std::string message;

    // "file:line: message", the form the log and the command line show.
    std::string Describe() const;
};

class InputScript {
public:
    static constexpr int FRAMES_PER_SECOND = 60;
    static constexpr float REFERENCE_WIDTH = 1920;
    static constexpr float REFERENCE_HEIGHT = 1080;
    // Beyond any run anyone would record; keeps the frame arithmetic far from overflow.
    static constexpr double MAX_SECONDS = 1e7;

    static InputScript Parse(std::string_view text, std::string_view fileName, const LogicalKeyTable& keys);
    // Reads and parses the file, logging each error; a missing file is one error naming it.
    static InputScript Load(const std::string& path, const LogicalKeyTable& keys);

    const std::vector<ScriptEvent>& Events() const { return events; }
    // The marks that start sections 1, 2, ... in order.
    const std::vector<std::string>& Marks() const { return marks; }
    const std::vector<InputScriptError>& Errors() const { return errors; }
    bool Ok() const { return errors.empty(); }

private:
    std::vector<ScriptEvent> events;
    std::vector<std::string> marks;
    std::vector<InputScriptError> errors;
};

} // namespace eng
