#include "game/input/InputController.h"

#include "game/input/InputState.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/NamedAxes.h"
#include "game/run/RunServices.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr const char* EDGE_DOWN = ":buttonDown:";
constexpr const char* EDGE_UP = ":buttonUp:";

bool Contains(const std::vector<std::string>& list, std::string_view item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

void Remove(std::vector<std::string>& list, std::string_view item) {
    std::erase_if(list, [item](const std::string& entry) { return entry == item; });
}

bool IsAction(std::string_view button) {
    for (const char* action :
         {InputController::BUTTON_SUBMIT, InputController::BUTTON_BACK, InputController::BUTTON_EXTRA,
          InputController::BUTTON_PAUSE, InputController::BUTTON_JUMP, InputController::BUTTON_ATTACK})
        if (button == action) return true;
    return false;
}

bool IsDirection(std::string_view button) {
    return button == InputController::BUTTON_DPAD_UP || button == InputController::BUTTON_DPAD_DOWN ||
           button == InputController::BUTTON_DPAD_LEFT || button == InputController::BUTTON_DPAD_RIGHT;
}

bool KeyEdge(SDL_Keycode key, bool down) {
    if (key == SDLK_UNKNOWN) return false;
    return down ? eng::Input::GetKeyDown(RunServices(), key) : eng::Input::GetKeyUp(RunServices(), key);
}

// A key name with what was read from it when the mapping was built. A name the engine could not read is
// asked by name, so that it is warned about as any unknown name is.
bool NamedKeyEdge(const std::string& name, const std::optional<eng::KeyQuery>& query, bool down) {
    if (name.empty()) return false;
    if (!query)
        return down ? eng::Input::GetKeyDown(RunServices(), name) : eng::Input::GetKeyUp(RunServices(), name);
    return down ? eng::Input::GetKeyDown(RunServices(), *query) : eng::Input::GetKeyUp(RunServices(), *query);
}

bool IsPlayStationKind(SDL_GameControllerType kind) {
    return kind == SDL_CONTROLLER_TYPE_PS3 || kind == SDL_CONTROLLER_TYPE_PS4 ||
           kind == SDL_CONTROLLER_TYPE_PS5;
}

// Edges change only when the engine's frame or the input's frame moves on; either may stand still in a
// test that drives the other.
std::pair<int64_t, int64_t> CurrentFrame() {
    const eng::InputSystem* input = RunServices().Find<eng::InputSystem>();
    return {eng::Time::frameCount(RunServices()), input ? input->Frame() : -1};
}

// The D-pad is read as two axes, and moving an axis is no key press: without this a menu worked with the
// D-pad would switch the controls hint to the keyboard.
bool AnyDpadWentDown() {
    const eng::InputSystem* input = RunServices().Find<eng::InputSystem>();
    if (!input) return false;
    for (int slot = 0; slot < input->PadSlotCount(); ++slot)
        for (int control : {SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                            SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT})
            if (input->PadControlState(slot, control, eng::ButtonEdge::Down)) return true;
    return false;
}

// What the engine says of its pads: a pad that is swapped for another of the same name changes its kind.
std::vector<std::pair<std::string, SDL_GameControllerType>> EnginePads() {
    std::vector<std::pair<std::string, SDL_GameControllerType>> pads;
    const std::vector<std::string> names = eng::Input::GetJoystickNames(RunServices());
    for (std::size_t i = 0; i < names.size(); ++i)
        pads.emplace_back(names[i], eng::Input::GetJoystickType(RunServices(), int(i) + 1));
    return pads;
}

} // namespace

InputState& InputController::State() {
    return BoundInputState();
}

void InputController::Init() {
    InputState& state = State();
    if (state.initialised) return;
    state.initialised = true;
    BuildSets();
    DetectInputDevice();
    const InputSet* first = state.joysticks.size() > 1 ? GetInputSet(state.joysticks[1]) : nullptr;
    const InputSet* chosen = first ? first : GetInputSet(INPUT_TYPE_PC);
    if (chosen) state.currentSet = *chosen;
    BuildJoystickCodes();
}

void InputController::BuildSets() {
    InputState& state = State();
    state.sets.clear();
    InputSet pc(INPUT_TYPE_PC, SDLK_RETURN, SDLK_ESCAPE, SDLK_DELETE, SDLK_ESCAPE, SDLK_UP, SDLK_LCTRL);
    pc.keyup = SDLK_UP;
    pc.keydown = SDLK_DOWN;
    pc.keyleft = SDLK_LEFT;
    pc.keyright = SDLK_RIGHT;
    state.sets.push_back(std::move(pc));
    state.sets.emplace_back(INPUT_TYPE_XBOX, "joystick button 0", "joystick button 1", "joystick button 3",
                            "joystick button 7", "joystick button 0", "joystick button 2",
                            std::string(eng::AXIS_6), std::string(eng::AXIS_7));
    state.sets.emplace_back(INPUT_TYPE_PS, "joystick button 1", "joystick button 2", "joystick button 3",
                            "joystick button 9", "joystick button 1", "joystick button 0",
                            std::string(eng::AXIS_7), std::string(eng::AXIS_8));
}

void InputController::BuildJoystickCodes() {
    InputState& state = State();
    state.joystickCodes.clear();
    // Numbered names first, so a press on pad 2 is told apart from the any-pad name it also sets.
    const auto add = [&state](std::string name, int pad) {
        std::optional<eng::KeyQuery> query = eng::ParseKeyName(name);
        state.joystickCodes.push_back({std::move(name), query, pad});
    };
    for (int pad = 1; pad <= CODED_PADS; ++pad)
        for (int button = 0; button < CODED_BUTTONS; ++button)
            add("joystick " + std::to_string(pad) + " button " + std::to_string(button), pad);
    for (int button = 0; button < CODED_BUTTONS; ++button)
        add("joystick button " + std::to_string(button), 1);
}

std::string InputController::TypeOfJoystick(const std::string& name, SDL_GameControllerType kind) {
    if (name == PS_PAD_NAME_WIRELESS || name == PS_PAD_NAME_SPEEDLINK || IsPlayStationKind(kind))
        return INPUT_TYPE_PS;
    return INPUT_TYPE_XBOX;
}

void InputController::DetectInputDevice() {
    InputState& state = State();
    const auto pads = EnginePads();
    state.joysticks.assign(1, INPUT_TYPE_PC);
    for (std::size_t i = 0; i < pads.size(); ++i) {
        const auto& [name, kind] = pads[i];
        const std::string type = TypeOfJoystick(name, kind);
        state.joysticks.push_back(type);
        // The main menu asks every second; only a pad new in its slot is worth a line.
        const bool known = i < state.detectedPads.size() && state.detectedPads[i] == pads[i];
        if (!name.empty() && !known) eng::Log::Info("Gamepad detected: " + name + " (type " + type + ")");
    }
    state.detectedPads = pads;
}

bool InputController::GetButtonDown(std::string_view button) {
    return ReadButton(button, true);
}

bool InputController::GetButtonUp(std::string_view button) {
    return ReadButton(button, false);
}

bool InputController::ReadButton(std::string_view button, bool down) {
    InputState& state = State();
    Init();
    const bool direction = IsDirection(button);
    if (!direction && !IsAction(button)) return false;
    for (const std::string& type : state.joysticks) {
        const InputSet* set = GetInputSet(type);
        if (!set) continue;
        if (direction) {
            if (Contains(state.dpadEvents, type + (down ? EDGE_DOWN : EDGE_UP) + std::string(button)))
                return true;
            continue;
        }
        if (KeyEdge(set->KeyFor(button), down) ||
            NamedKeyEdge(set->PadButtonFor(button), set->PadQueryFor(button), down))
            return true;
        if (button == BUTTON_JUMP && state.IS_JUMP) return true;
        if (button == BUTTON_ATTACK && state.IS_FIRE) return true;
    }
    return false;
}

float InputController::GetAxis(std::string_view axis) {
    InputState& state = State();
    Init();
    float value = eng::Input::GetAxis(RunServices(), axis);
    if (state.currentJoyIndex <= 0 || state.currentJoyIndex >= int(state.joysticks.size())) return value;
    const std::string& type = state.joysticks[std::size_t(state.currentJoyIndex)];
    if (type != INPUT_TYPE_XBOX && type != INPUT_TYPE_PS) return value;
    const InputSet* set = GetInputSet(type);
    if (!set) return value;
    if ((axis == eng::AXIS_HORIZONTAL || axis == eng::AXIS_JOYSTICK_HORIZONTAL) &&
        !set->dPadHorizontalAxis.empty())
        value += eng::Input::GetAxis(RunServices(), set->dPadHorizontalAxis);
    else if ((axis == eng::AXIS_VERTICAL || axis == eng::AXIS_JOYSTICK_VERTICAL) &&
             !set->dPadVerticalAxis.empty())
        value += eng::Input::GetAxis(RunServices(), set->dPadVerticalAxis);
    return value;
}

void InputController::Update() {
    InputState& state = State();
    Init();
    const auto frame = CurrentFrame();
    if (state.updatedFrame == frame) return;
    state.updatedFrame = frame;

    // A pad plugged in during play is read from its first frame, not only once the main menu looks again.
    if (EnginePads() != state.detectedPads) DetectInputDevice();

    const int index = JoystickPressed();
    if (eng::Input::AnyKeyDown(RunServices()) && !AnyDpadWentDown() && index == 0) {
        if (const InputSet* pc = GetInputSet(INPUT_TYPE_PC)) state.currentSet = *pc;
    } else if (index > 0) {
        SetJoyIndex(index);
    }
    DPadUpdate();
}

int InputController::JoystickPressed() {
    InputState& state = State();
    Init();
    if (std::fabs(GetAxis(eng::AXIS_JOYSTICK_HORIZONTAL)) > AXIS_THRESHOLD ||
        std::fabs(GetAxis(eng::AXIS_JOYSTICK_VERTICAL)) > AXIS_THRESHOLD)
        return state.lastUsedJoyIndex;
    // Sixty codes a frame: the engine's input is looked up once for all of them.
    const eng::InputSystem* input = RunServices().Find<eng::InputSystem>();
    if (!input) return 0;
    for (const JoystickCode& code : state.joystickCodes) {
        const bool down = code.query ? input->GetKey(*code.query, eng::ButtonEdge::Down)
                                     : NamedKeyEdge(code.name, code.query, true);
        if (down) {
            state.lastUsedJoyIndex = code.pad;
            return code.pad;
        }
    }
    return 0;
}

void InputController::SetJoyIndex(int index) {
    InputState& state = State();
    if (index < 0 || index >= int(state.joysticks.size())) return;
    state.currentJoyIndex = index;
    if (const InputSet* set = GetInputSet(state.joysticks[std::size_t(index)])) state.currentSet = *set;
}

const InputSet* InputController::GetInputSet(std::string_view inputType) {
    for (const InputSet& set : State().sets)
        if (set.inputType == inputType) return &set;
    return nullptr;
}

void InputController::SetInputSet(const InputSet& set) {
    State().currentSet = set;
}

void InputController::DPadUpdate() {
    InputState& state = State();
    state.dpadEvents.clear();
    for (const std::string& type : state.joysticks) {
        const InputSet* set = GetInputSet(type);
        if (!set) continue;
        if (!set->dPadVerticalAxis.empty())
            AxisEdges(type, set->dPadVerticalAxis, BUTTON_DPAD_UP, BUTTON_DPAD_DOWN);
        if (!set->dPadHorizontalAxis.empty())
            AxisEdges(type, set->dPadHorizontalAxis, BUTTON_DPAD_RIGHT, BUTTON_DPAD_LEFT);
        KeyEdges(*set);
    }
}

void InputController::AxisEdges(const std::string& type, const std::string& axis, const char* positive,
                                const char* negative) {
    InputState& state = State();
    const float value = eng::Input::GetAxis(RunServices(), axis);
    if (std::fabs(value) > AXIS_THRESHOLD) {
        const char* pushed = value > 0 ? positive : negative;
        if (!Contains(state.dpadLog, pushed)) {
            state.dpadEvents.push_back(type + EDGE_DOWN + pushed);
            state.dpadLog.emplace_back(pushed);
        }
        return;
    }
    for (const char* released : {positive, negative}) {
        if (!Contains(state.dpadLog, released)) continue;
        state.dpadEvents.push_back(type + EDGE_UP + released);
        Remove(state.dpadLog, released);
    }
}

// Keys have edges of their own, so they need no log: one press is one edge however long it is held.
void InputController::KeyEdges(const InputSet& set) {
    InputState& state = State();
    for (const char* direction : {BUTTON_DPAD_UP, BUTTON_DPAD_DOWN, BUTTON_DPAD_LEFT, BUTTON_DPAD_RIGHT}) {
        const SDL_Keycode key = set.DirectionKeyFor(direction);
        if (key == SDLK_UNKNOWN) continue;
        if (eng::Input::GetKeyDown(RunServices(), key))
            state.dpadEvents.push_back(set.inputType + EDGE_DOWN + direction);
        if (eng::Input::GetKeyUp(RunServices(), key))
            state.dpadEvents.push_back(set.inputType + EDGE_UP + direction);
    }
}

} // namespace game
