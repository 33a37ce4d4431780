// Feeds arbitrary bytes to the input script parser, checks what it promises about its result, and plays every
// script that parses through an input system, catching up to each of its frames.
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr const char* FILE_NAME = "fuzz.txt";

void Fail(const std::string& why) {
    std::fprintf(stderr, "input script fuzz: %s\n", why.c_str());
    std::abort();
}

// The game's ten names, so that the seeds, written as real scripts are, parse.
eng::LogicalKeyTable Keys() {
    eng::LogicalKeyTable keys;
    for (auto [name, key] : {std::pair{"submit", SDLK_RETURN},
                             {"back", SDLK_ESCAPE},
                             {"extra", SDLK_DELETE},
                             {"pause", SDLK_ESCAPE},
                             {"jump", SDLK_UP},
                             {"attack", SDLK_LCTRL},
                             {"up", SDLK_UP},
                             {"down", SDLK_DOWN},
                             {"left", SDLK_LEFT},
                             {"right", SDLK_RIGHT}})
        keys.Set(name, key);
    return keys;
}

int LineCount(std::string_view text) {
    int lines = int(std::count(text.begin(), text.end(), '\n'));
    return text.empty() || text.back() == '\n' ? lines : lines + 1;
}

bool OnReferenceScreen(eng::Vec2 point) {
    return point.x >= 0 && point.y >= 0 && point.x <= eng::InputScript::REFERENCE_WIDTH &&
           point.y <= eng::InputScript::REFERENCE_HEIGHT;
}

void CheckEvent(const eng::ScriptEvent& event, int lines) {
    const int64_t lastFrame = int64_t(eng::InputScript::MAX_SECONDS) * eng::InputScript::FRAMES_PER_SECOND;
    if (event.frame < 0 || event.frame > lastFrame)
        Fail("frame out of range: " + std::to_string(event.frame));
    if (event.line < 1 || event.line > lines) Fail("event on line " + std::to_string(event.line));
    if (const auto* axis = std::get_if<eng::ScriptPadAxis>(&event.control)) {
        if (!(axis->value >= -1 && axis->value <= 1)) Fail("axis value out of range");
    }
    if (const auto* touch = std::get_if<eng::ScriptTouch>(&event.control)) {
        if (!OnReferenceScreen(touch->point)) Fail("touch off the screen");
    }
    if (const auto* mouse = std::get_if<eng::ScriptMouse>(&event.control)) {
        if (!OnReferenceScreen(mouse->point)) Fail("click off the screen");
    }
}

void PlayFrames(eng::InputSystem& input, const std::set<int64_t>& frames) {
    for (int64_t frame : frames) {
        input.BeginFrame(frame);
        (void)input.GetAxis("Horizontal");
        (void)input.GetKey("joystick 1 button 0");
    }
}

// Plays the events before the first mark, then raises every mark in order on the frame after them and plays
// the sections that waited for them.
void Play(const eng::InputScript& script) {
    eng::InputSystem input;
    if (!input.PlayScript(script)) Fail("a script without errors was refused");
    std::set<int64_t> fromStart, afterMarks;
    int64_t last = 0;
    for (const eng::ScriptEvent& event : script.Events())
        if (event.section == 0) last = std::max(last, event.frame + 1);
    const int64_t anchor = last + 1;
    for (const eng::ScriptEvent& event : script.Events()) {
        std::set<int64_t>& frames = event.section == 0 ? fromStart : afterMarks;
        const int64_t from = event.section == 0 ? 0 : anchor;
        frames.insert(from + event.frame);
        frames.insert(from + event.frame + 1);
    }
    PlayFrames(input, fromStart);
    input.BeginFrame(anchor);
    for (const std::string& mark : script.Marks())
        input.Mark(mark);
    afterMarks.insert(anchor + 1);
    PlayFrames(input, afterMarks);
    if (!input.ScriptFinished()) Fail("script not finished after its last frame");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Nearly every input is a broken script; the log would drown the fuzzer's own output.
    eng::Log::SetEchoToStderr(false);
    // Held for the whole run so each input system's own start of the pad layer is cheap.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const eng::LogicalKeyTable keys = Keys();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const eng::InputScript script = eng::InputScript::Parse(text, FILE_NAME, keys);
    const int lines = LineCount(text);
    if (!script.Ok()) {
        if (!script.Events().empty()) Fail("a script with errors kept its events");
        for (const eng::InputScriptError& error : script.Errors()) {
            if (error.file != FILE_NAME) Fail("error names another file: " + error.file);
            if (error.line < 1 || error.line > lines) Fail("error on line " + std::to_string(error.line));
            if (error.message.empty()) Fail("error without a message");
        }
        return 0;
    }
    for (const eng::ScriptEvent& event : script.Events())
        CheckEvent(event, lines);
    Play(script);
    return 0;
}
