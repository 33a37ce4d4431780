/*
 * Turns the text of an input script into timed events, marks and errors. Parse cuts the text into
 * lines, strips comments and blanks, and hands each line to the mark parser or the event parser,
 * which peels words off the front and passes each to a smaller parser. Those return an empty
 * optional and an error text on failure; Parse adds the file and line to it. Events are numbered
 * by the marks read before them, so lines have to be handled in order. The outcome is all or
 * nothing: one error empties the events and marks.
 */
#include "engine/input/InputScript.h"

#include "engine/core/FileLimits.h"

#include "engine/core/Log.h"
#include "engine/input/KeyName.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

namespace eng {
namespace {

// The carriage return is listed so that files with Windows line ends parse alike. A newline need
// not be, since Parse has already split on it.
constexpr std::string_view SPACES = " \t\r";

// The result is a view into the caller's text, not a copy, so it is valid only as long as that
// text is.
std::string_view Trim(std::string_view text) {
    std::size_t first = text.find_first_not_of(SPACES);
    // Blank text has no first character to keep, and without this exit the npos would reach
    // substr, which throws.
    if (first == std::string_view::npos) return {};
    std::size_t last = text.find_last_not_of(SPACES);
    return text.substr(first, last - first + 1);
}

// A '#' opens a comment only where a word could start, so "key:#" still names the hash key.
std::string_view StripComment(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    return line;
}

// Expects text that is already trimmed: a leading blank would give an empty word. The remainder is
// trimmed again, so the next call meets that condition. From "0.5  press key:Left Ctrl" two calls
// take "0.5" and "press" and leave "key:Left Ctrl", whose inner space survives.
std::string_view TakeWord(std::string_view& text) {
    std::size_t end = text.find_first_of(SPACES);
    std::string_view word = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : Trim(text.substr(end));
    return word;
}

// A word of the script in a message: a short excerpt, so a line of garbage does not fill the log.
std::string Quoted(std::string_view text) {
    return "'" + ShortExcerpt(std::string(text)) + "'";
}

// The whole text has to be a number. from_chars stops at the first character it cannot use, so
// "1.5x" is caught by comparing the end pointer, and it accepts "inf" and "nan", which isfinite
// turns away. It also ignores the locale, so the decimal sign is a point everywhere.
std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Every parser below returns nothing and fills the error when the text is malformed.

std::optional<int64_t> ParseFrame(std::string_view text, std::string& error) {
    std::optional<double> seconds = ParseNumber(text);
    // The range is checked before the conversion, so llround gets at most 1e7 x 60 = 600,000,000,
    // well inside an int64_t.
    if (!seconds || *seconds < 0 || *seconds > InputScript::MAX_SECONDS) {
        error = "bad time " + Quoted(text) + ": expected seconds from 0 to " +
                std::to_string(int64_t(InputScript::MAX_SECONDS));
        return std::nullopt;
    }
    // Rounds to the nearest frame: 0.51 seconds is 30.6 frames and becomes frame 31.
    return int64_t(std::llround(*seconds * InputScript::FRAMES_PER_SECOND));
}

std::optional<ScriptAction> ParseAction(std::string_view text, std::string& error) {
    if (text == "press") return ScriptAction::Press;
    if (text == "release") return ScriptAction::Release;
    if (text == "tap") return ScriptAction::Tap;
    error = "unknown action " + Quoted(text) + ": expected press, release or tap";
    return std::nullopt;
}

std::optional<ScriptControl> ParseKey(std::string_view name, std::string& error) {
    SDL_Keycode key = KeyFromName(name);
    if (key == SDLK_UNKNOWN) {
        error = "unknown key " + Quoted(name);
        return std::nullopt;
    }
    return ScriptKey{key};
}

// The name must not contain a NUL: SDL takes a C string and would stop there, accepting "a"
// followed by a NUL and garbage as button a.
std::optional<ScriptControl> ParsePadButton(std::string_view name, std::string& error) {
    SDL_GameControllerButton button = SDL_CONTROLLER_BUTTON_INVALID;
    if (!name.empty() && name.find('\0') == std::string_view::npos)
        button = SDL_GameControllerGetButtonFromString(std::string(name).c_str());
    if (button == SDL_CONTROLLER_BUTTON_INVALID) {
        error =
            "unknown pad button " + Quoted(name) + ": expected an SDL button name such as a, b, start, dpup";
        return std::nullopt;
    }
    return ScriptPadButton{button};
}

// A release returns the axis to rest, so it may leave the value out.
std::optional<ScriptControl> ParsePadAxis(std::string_view text, ScriptAction action, std::string& error) {
    std::size_t equals = text.find('=');
    // Without an '=' the position is npos, and substr then takes the whole text as the name.
    std::string_view name = text.substr(0, equals);
    SDL_GameControllerAxis axis = SDL_CONTROLLER_AXIS_INVALID;
    if (!name.empty() && name.find('\0') == std::string_view::npos)
        axis = SDL_GameControllerGetAxisFromString(std::string(name).c_str());
    if (axis == SDL_CONTROLLER_AXIS_INVALID) {
        error = "unknown axis " + Quoted(name) +
                ": expected leftx, lefty, rightx, righty, lefttrigger or righttrigger";
        return std::nullopt;
    }
    // Triggers rest at 0 and move one way only, so their lower limit is 0 where a stick's is -1:
    // leftx=-0.5 is accepted, lefttrigger=-0.5 is not.
    bool trigger = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    // Stays empty when the number is malformed, or when a press or tap gives none; the single
    // check below reports both. A value written on a release is still checked, although playing a
    // release sets the axis to 0 whatever it says.
    std::optional<double> value;
    if (equals != std::string_view::npos)
        value = ParseNumber(text.substr(equals + 1));
    else if (action == ScriptAction::Release)
        value = 0.0;
    if (!value || *value > 1 || *value < (trigger ? 0 : -1)) {
        error = "axis " + Quoted(name) + " needs a value from " + (trigger ? "0" : "-1") + " to 1, as " +
                std::string(name) + "=0.5";
        return std::nullopt;
    }
    return ScriptPadAxis{axis, float(*value)};
}

std::optional<Vec2> ParsePoint(std::string_view text, std::string& error) {
    std::size_t comma = text.find(',');
    std::optional<double> x, y;
    // With no comma both coordinates stay empty and fail the check below. Each half is trimmed, so
    // "960, 540" is accepted, and the limits are inclusive: 1920,1080 passes.
    if (comma != std::string_view::npos) {
        x = ParseNumber(Trim(text.substr(0, comma)));
        y = ParseNumber(Trim(text.substr(comma + 1)));
    }
    if (!x || !y || *x < 0 || *y < 0 || *x > InputScript::REFERENCE_WIDTH ||
        *y > InputScript::REFERENCE_HEIGHT) {
        error = "bad point " + Quoted(text) + ": expected x,y on the 1920x1080 screen";
        return std::nullopt;
    }
    return Vec2{float(*x), float(*y)};
}

// Only the first colon separates kind from value, so a value may contain further colons. Text with
// no colon at all is a logical name from the game's table.
std::optional<ScriptControl> ParseControl(std::string_view text, ScriptAction action,
                                          const LogicalKeyTable& keys, std::string& error) {
    std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        if (std::optional<SDL_Keycode> key = keys.Find(text)) return ScriptKey{*key};
        error = "unknown control " + Quoted(text) +
                ": expected a logical name or key:, pad:, axis:, touch:, mouse:";
        return std::nullopt;
    }
    std::string_view kind = text.substr(0, colon);
    std::string_view value = text.substr(colon + 1);
    if (kind == "key") return ParseKey(value, error);
    if (kind == "pad") return ParsePadButton(value, error);
    if (kind == "axis") return ParsePadAxis(value, action, error);
    if (kind == "touch" || kind == "mouse") {
        std::optional<Vec2> point = ParsePoint(value, error);
        if (!point) return std::nullopt;
        if (kind == "touch") return ScriptTouch{*point};
        return ScriptMouse{*point};
    }
    error = "unknown control kind " + Quoted(kind) + ": expected key, pad, axis, touch or mouse";
    return std::nullopt;
}

std::optional<ScriptEvent> ParseLine(std::string_view line, const LogicalKeyTable& keys, std::string& error) {
    std::string_view rest = line;
    std::string_view time = TakeWord(rest);
    std::string_view action = TakeWord(rest);
    // What is left after two words is the control, so an empty rest means the line had fewer than
    // three parts.
    if (rest.empty()) {
        error = "expected '<seconds> <press|release|tap> <control>'";
        return std::nullopt;
    }
    ScriptEvent event;
    std::optional<int64_t> frame = ParseFrame(time, error);
    if (!frame) return std::nullopt;
    // The action comes before the control because an axis may omit its value only on a release.
    // The first bad part, from left to right, is the one reported.
    std::optional<ScriptAction> parsedAction = ParseAction(action, error);
    if (!parsedAction) return std::nullopt;
    std::optional<ScriptControl> control = ParseControl(rest, *parsedAction, keys, error);
    if (!control) return std::nullopt;
    event.frame = *frame;
    event.action = *parsedAction;
    event.control = *control;
    return event;
}

// "@ level:level-forest-2": the mark's name, one word.
std::optional<std::string> ParseMark(std::string_view line, std::string& error) {
    // Parse calls this only for a line starting with '@', so there is a character to drop. The
    // blank after it is optional, and a lone '@' leaves an empty name, which is refused.
    std::string_view rest = Trim(line.substr(1));
    std::string_view name = TakeWord(rest);
    if (name.empty() || !rest.empty()) {
        error = "expected '@ <mark>', one word such as level:level-forest-2";
        return std::nullopt;
    }
    return std::string(name);
}

} // namespace

std::string InputScriptError::Describe() const {
    return line > 0 ? file + ":" + std::to_string(line) + ": " + message : file + ": " + message;
}

InputScript InputScript::Parse(std::string_view text, std::string_view fileName,
                               const LogicalKeyTable& keys) {
    InputScript script;
    int lineNumber = 0;
    std::size_t unreported = 0; // errors past the first MAX_ERRORS_PER_FILE: only counted
    while (!text.empty()) {
        // A last line without a newline is still read, and a newline at the very end adds no empty
        // line after it.
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before blank and comment lines are skipped, so the numbers match what an editor
        // shows.
        ++lineNumber;
        line = Trim(StripComment(line));
        if (line.empty()) continue;
        std::string error;
        if (line.front() == '@') {
            if (std::optional<std::string> mark = ParseMark(line, error)) {
                script.marks.push_back(*mark);
                continue;
            }
        } else if (std::optional<ScriptEvent> event = ParseLine(line, keys, error)) {
            event->line = lineNumber;
            // The number of marks so far is the section: events after the second mark get 2, which
            // points at Marks()[1], and events before any mark get 0. A malformed mark is not
            // counted, but its error discards the events anyway.
            event->section = int(script.marks.size());
            script.events.push_back(*event);
            continue;
        }
        if (script.errors.size() < MAX_ERRORS_PER_FILE)
            script.errors.push_back({std::string(fileName), lineNumber, error});
        else
            ++unreported;
    }
    if (unreported > 0)
        script.errors.push_back(
            {std::string(fileName), 0, std::to_string(unreported) + " more errors not shown"});
    // A partly read script would play with presses or releases missing, so nothing of it is kept.
    if (!script.errors.empty()) {
        script.events.clear();
        script.marks.clear();
    }
    return script;
}

// A read failure comes back as a script with one error rather than as a separate result, so
// callers need only check Ok().
InputScript InputScript::Load(const std::string& path, const LogicalKeyTable& keys) {
    std::string why;
    std::optional<std::string> text = ReadBoundedFile(path, MAX_INPUT_SCRIPT_BYTES, &why);
    if (!text) {
        InputScript script;
        script.errors.push_back({path, 0, "input script cannot be read: " + why});
        Log::Error(script.errors.back().Describe());
        return script;
    }
    InputScript script = Parse(*text, path, keys);
    for (const InputScriptError& error : script.errors)
        Log::Error(error.Describe());
    return script;
}

} // namespace eng
