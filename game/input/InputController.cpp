/*
 * Turns keys, pad buttons, axes and touch flags into named logical buttons, and keeps the player's
 * rebindings. Init builds one set of bindings per device type, lays the stored ones over it and
 * detects the pads. Update then runs once per frame: it picks the set in use from the device that
 * pressed something and refills dpadEvents. Directions are read back from those events, while
 * action buttons are asked of the engine at the moment of the call. All state sits in the run's
 * InputState, where currentSet is a copy, so a change to the sets has to be copied over again.
 */
#include "game/input/InputController.h"

#include "game/input/InputState.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/LogicalKeyTable.h"
#include "engine/input/NamedAxes.h"
#include "engine/scene/Engine.h"
#include "engine/store/Store.h"
#include "game/run/RunServices.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace game {
namespace {

// An event is the device type, the edge and the direction joined into one string, such as
// "xbox:buttonDown:up". ReadButton looks for the whole string, so it has to be put together there
// just as it is where the event is pushed.
constexpr const char* EDGE_DOWN = ":buttonDown:";
constexpr const char* EDGE_UP = ":buttonUp:";
// The edges of the left stick, whichever pad pushed it.
constexpr const char* STICK = "stick";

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

// One key of the list is enough, and each has its own edge: pressing a second bound key while the
// first is held counts as a press again. An empty list gives false.
bool KeyEdge(const std::vector<SDL_Keycode>& keys, bool down) {
    for (SDL_Keycode key : keys)
        if (key != SDLK_UNKNOWN &&
            (down ? eng::Input::GetKeyDown(RunServices(), key) : eng::Input::GetKeyUp(RunServices(), key)))
            return true;
    return false;
}

// The keys a control falls back on when the logical key table lacks it: enough to get through the menus
// and play, so a broken table leaves the game usable.
std::vector<SDL_Keycode> FallbackKeys(std::string_view control) {
    // Two keys appear twice, Escape for "back" and "pause" and Up for "jump" and "up". That is no
    // clash by ReadTogether, since one of each pair is read by menus and the other by a level.
    static constexpr std::pair<const char*, SDL_Keycode> FALLBACK[] = {
        {"submit", SDLK_RETURN}, {"back", SDLK_ESCAPE},  {"extra", SDLK_DELETE}, {"pause", SDLK_ESCAPE},
        {"jump", SDLK_UP},       {"attack", SDLK_LCTRL}, {"up", SDLK_UP},        {"down", SDLK_DOWN},
        {"left", SDLK_LEFT},     {"right", SDLK_RIGHT},
    };
    for (const auto& [name, key] : FALLBACK)
        if (control == name) return {key};
    return {};
}

// The result is ordered as LOGICAL_CONTROLS, the index by which InputSet looks its keys up.
// Without resources the fallback keys serve for everything; otherwise they fill in control by
// control where the table has no key.
std::array<std::vector<SDL_Keycode>, LOGICAL_CONTROLS.size()> KeyboardKeys() {
    std::array<std::vector<SDL_Keycode>, LOGICAL_CONTROLS.size()> keys;
    const eng::Resources* resources = RunServices().Find<eng::Resources>();
    if (!resources) {
        for (std::size_t i = 0; i < keys.size(); ++i)
            keys[i] = FallbackKeys(LOGICAL_CONTROLS[i]);
        return keys;
    }
    const std::string path = (resources->Root() / eng::LogicalKeyTable::RESOURCE_PATH).string();
    const eng::LogicalKeyTable table = eng::LogicalKeyTable::Load(path);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keys[i] = table.FindAll(LOGICAL_CONTROLS[i]);
        if (!keys[i].empty()) continue;
        keys[i] = FallbackKeys(LOGICAL_CONTROLS[i]);
        // An entirely empty table is not reported once per control here. The message takes front()
        // of the fallback list, so each control needs a row in FALLBACK; one added to
        // LOGICAL_CONTROLS needs one there too.
        if (table.Size() > 0)
            eng::Log::Error(path + ": no key for \"" + std::string(LOGICAL_CONTROLS[i]) + "\"; using " +
                            SDL_GetKeyName(keys[i].front()));
    }
    return keys;
}

// Null while the run has no engine. Callers then skip the store, and rebindings last only as long
// as the state does.
eng::Store* SettingsStore() {
    eng::Engine* engine = RunServices().Find<eng::Engine>();
    return engine ? &engine->store() : nullptr;
}

bool MenuReads(std::string_view control) {
    return control == InputController::BUTTON_SUBMIT || control == InputController::BUTTON_BACK ||
           control == InputController::BUTTON_EXTRA || control == InputController::BUTTON_DPAD_UP ||
           control == InputController::BUTTON_DPAD_DOWN || control == InputController::BUTTON_DPAD_LEFT ||
           control == InputController::BUTTON_DPAD_RIGHT;
}

bool LevelReads(std::string_view control) {
    return control == InputController::BUTTON_JUMP || control == InputController::BUTTON_ATTACK ||
           control == InputController::BUTTON_PAUSE || control == InputController::BUTTON_DPAD_LEFT ||
           control == InputController::BUTTON_DPAD_RIGHT;
}

// Left and right belong to both groups, so they can clash with "submit" as well as with "jump".
// "jump" and "up" have no group in common and may share a key.
bool ReadTogether(std::string_view a, std::string_view b) {
    return (MenuReads(a) && MenuReads(b)) || (LevelReads(a) && LevelReads(b));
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
    // The pair is compared as a whole, so a step in either count makes a new frame. Without an
    // input system the second count stays at -1 and the engine's frame alone decides.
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
    // The names are indexed from 0 but joysticks are numbered from 1, so names[0] goes with
    // joystick 1.
    for (std::size_t i = 0; i < names.size(); ++i)
        pads.emplace_back(names[i], eng::Input::GetJoystickType(RunServices(), int(i) + 1));
    return pads;
}

} // namespace

InputState& InputController::State() {
    return BoundInputState();
}

// The order of the steps matters: choosing the first set needs both the sets from BuildSets and
// the joysticks from DetectInputDevice.
void InputController::Init() {
    InputState& state = State();
    if (state.initialised) return;
    state.initialised = true;
    BuildSets();
    DetectInputDevice();
    // Entry 0 of joysticks is the keyboard, so a size above 1 means the engine listed a pad. The
    // first pad's set is then in use from the start, before anything is pressed.
    const InputSet* first = state.joysticks.size() > 1 ? GetInputSet(state.joysticks[1]) : nullptr;
    const InputSet* chosen = first ? first : GetInputSet(INPUT_TYPE_PC);
    if (chosen) state.currentSet = *chosen;
    BuildJoystickCodes();
}

void InputController::BuildSets() {
    InputState& state = State();
    state.sets.clear();
    state.sets.emplace_back(INPUT_TYPE_PC, KeyboardKeys());
    // The arguments run submit, back, extra, pause, jump, attack, then the horizontal axis before
    // the vertical one. Submit and jump share a button here, which is allowed because no screen
    // reads both.
    state.sets.emplace_back(INPUT_TYPE_XBOX, "joystick button 0", "joystick button 1", "joystick button 3",
                            "joystick button 7", "joystick button 0", "joystick button 2",
                            std::string(eng::AXIS_6), std::string(eng::AXIS_7));
    state.sets.emplace_back(INPUT_TYPE_PS, "joystick button 1", "joystick button 2", "joystick button 3",
                            "joystick button 9", "joystick button 1", "joystick button 0",
                            std::string(eng::AXIS_7), std::string(eng::AXIS_8));
    // The copy must be taken before the stored bindings go in. StoreSet compares against it to
    // find what the player changed, and ResetBindings restores it.
    state.defaultSets = state.sets;
    ApplyStoredBindings();
}

// For example, "pc" and "jump" give "controls.pc.jump". Reading, writing and deleting go through
// this one function, so a change to the format orphans bindings that are already stored.
std::string InputController::StoreKeyOf(std::string_view inputType, std::string_view control) {
    return "controls." + std::string(inputType) + "." + std::string(control);
}

void InputController::ApplyStoredBindings() {
    const eng::Store* store = SettingsStore();
    if (!store) return;
    for (InputSet& set : State().sets) {
        const bool keyboard = set.inputType == INPUT_TYPE_PC;
        // Pads take only the action controls from the store, as their directions come from axes.
        // The loop relies on the actions standing first in LOGICAL_CONTROLS.
        const std::size_t count = keyboard ? LOGICAL_CONTROLS.size() : ACTION_CONTROLS;
        for (std::size_t i = 0; i < count; ++i) {
            const std::string key = StoreKeyOf(set.inputType, LOGICAL_CONTROLS[i]);
            if (!store->HasKey(key)) continue;
            const std::string stored = store->GetString(key);
            if (!keyboard) {
                set.SetPadButton(LOGICAL_CONTROLS[i], stored);
                continue;
            }
            // A list of key names; a list that names no key leaves the control as shipped.
            std::vector<SDL_Keycode> keys;
            // With exceptions turned off, text that is no JSON parses to a discarded value. That
            // is not an array, so keys stays empty and the warning below covers it. Entries that
            // are no string or name no known key are dropped one by one, and the rest of the list
            // still counts.
            const nlohmann::json names = nlohmann::json::parse(stored, nullptr, false);
            if (names.is_array())
                for (const nlohmann::json& name : names)
                    if (name.is_string())
                        if (SDL_Keycode code = eng::KeyFromName(name.get<std::string>());
                            code != SDLK_UNKNOWN)
                            keys.push_back(code);
            if (keys.empty()) {
                eng::Log::Warning("settings: " + key + " names no key (" + stored + "); the default stays");
                continue;
            }
            set.SetKeys(LOGICAL_CONTROLS[i], std::move(keys));
        }
    }
}

// Walks the same controls as ApplyStoredBindings and writes the form it reads: a JSON array of key
// names for the keyboard, the plain button name for a pad.
void InputController::StoreSet(const InputSet& set) {
    eng::Store* store = SettingsStore();
    if (!store) return;
    const InputSet* shipped = nullptr;
    for (const InputSet& candidate : State().defaultSets)
        if (candidate.inputType == set.inputType) shipped = &candidate;
    const bool keyboard = set.inputType == INPUT_TYPE_PC;
    const std::size_t count = keyboard ? LOGICAL_CONTROLS.size() : ACTION_CONTROLS;
    for (std::size_t i = 0; i < count; ++i) {
        const char* control = LOGICAL_CONTROLS[i];
        const std::string key = StoreKeyOf(set.inputType, control);
        // Only what differs from the shipped mapping is kept, so a later change of the defaults still reaches
        // the controls the player never touched.
        const bool same = shipped && (keyboard ? shipped->KeysFor(control) == set.KeysFor(control)
                                               : shipped->PadButtonFor(control) == set.PadButtonFor(control));
        // Deleting matters when the player binds a control back to its default: an older rebinding
        // left in the store would return at the next start.
        if (same) {
            store->DeleteKey(key);
            continue;
        }
        if (!keyboard) {
            store->SetString(key, set.PadButtonFor(control));
            continue;
        }
        nlohmann::json names = nlohmann::json::array();
        for (SDL_Keycode code : set.KeysFor(control))
            names.push_back(SDL_GetKeyName(code));
        store->SetString(key, names.dump());
    }
    store->FlushWhenDue();
}

// Needed after each change to sets, because currentSet would otherwise go on showing the old
// binding. It finds the set by type, and does nothing if no set was chosen yet.
void InputController::RefreshCurrentSet() {
    InputState& state = State();
    if (!state.currentSet) return;
    if (const InputSet* set = GetInputSet(state.currentSet->inputType)) state.currentSet = *set;
}

// Init comes first so that the stored bindings are already in place when this one is changed. An
// unknown control or SDLK_UNKNOWN is ignored without a message.
void InputController::BindKey(std::string_view control, SDL_Keycode key) {
    Init();
    if (ControlIndex(control) < 0 || key == SDLK_UNKNOWN) return;
    for (InputSet& set : State().sets) {
        if (set.inputType != INPUT_TYPE_PC) continue;
        // The whole list is replaced: a control that had two keys answers to the new one only.
        set.SetKeys(control, {key});
        StoreSet(set);
    }
    RefreshCurrentSet();
}

void InputController::BindPadButton(std::string_view padType, std::string_view action,
                                    const std::string& name) {
    Init();
    const int index = ControlIndex(action);
    // Directions lie beyond ACTION_CONTROLS and are refused, since a pad's directions come from
    // its axes. The keyboard set is refused too, as it is bound through BindKey.
    if (index < 0 || index >= int(ACTION_CONTROLS) || padType == INPUT_TYPE_PC) return;
    for (InputSet& set : State().sets) {
        if (set.inputType != padType) continue;
        set.SetPadButton(action, name);
        StoreSet(set);
    }
    RefreshCurrentSet();
}

void InputController::ResetBindings() {
    Init();
    InputState& state = State();
    state.sets = state.defaultSets;
    // The stored keys have to go as well, or ApplyStoredBindings would lay them over the defaults
    // again when the sets are next built.
    if (eng::Store* store = SettingsStore()) {
        for (const InputSet& set : state.sets)
            for (const char* control : LOGICAL_CONTROLS)
                store->DeleteKey(StoreKeyOf(set.inputType, control));
        store->FlushWhenDue();
    }
    RefreshCurrentSet();
}

// Gives the names of the clashing controls, and an empty list for an unknown type or control. If
// "attack" on the xbox set is moved to "joystick button 0", asking about "jump" gives "attack" but
// not "submit", which has the same button but is not read together with jump.
std::vector<std::string> InputController::ConflictsOf(std::string_view inputType, std::string_view control) {
    Init();
    std::vector<std::string> conflicts;
    const InputSet* set = GetInputSet(inputType);
    if (!set || ControlIndex(control) < 0) return conflicts;
    const bool keyboard = inputType == INPUT_TYPE_PC;
    for (const char* other : LOGICAL_CONTROLS) {
        if (control == other || !ReadTogether(control, other)) continue;
        bool shared = false;
        if (keyboard) {
            for (SDL_Keycode key : set->KeysFor(control))
                shared = shared || std::find(set->KeysFor(other).begin(), set->KeysFor(other).end(), key) !=
                                       set->KeysFor(other).end();
        } else {
            const std::string& button = set->PadButtonFor(control);
            // Two controls without a button share nothing. A pad's directions have no button name,
            // so they show up in no pad conflict.
            shared = !button.empty() && button == set->PadButtonFor(other);
        }
        if (shared) conflicts.emplace_back(other);
    }
    return conflicts;
}

std::vector<SDL_Keycode> InputController::KeysWentDown() {
    const eng::InputSystem* input = RunServices().Find<eng::InputSystem>();
    return input ? input->KeysWentDown() : std::vector<SDL_Keycode>{};
}

// Takes the first code that matches, so the order of joystickCodes decides the pad: button 3 on
// pad 2 matches "joystick 2 button 3" before "joystick button 3" and gives {2, 3}. Codes without a
// pad query are passed over.
std::optional<std::pair<int, int>> InputController::PadButtonWentDown() {
    Init();
    const eng::InputSystem* input = RunServices().Find<eng::InputSystem>();
    if (!input) return std::nullopt;
    for (const JoystickCode& code : State().joystickCodes)
        if (code.query && code.query->source == eng::KeyQuery::Source::Pad &&
            input->GetKey(*code.query, eng::ButtonEdge::Down))
            return std::pair{code.pad, code.query->button};
    return std::nullopt;
}

// Builds 3 x 15 = 45 numbered codes and then 15 for any pad, 60 in all. They depend on no detected
// pad, so they need no rebuilding when one is plugged in.
void InputController::BuildJoystickCodes() {
    InputState& state = State();
    state.joystickCodes.clear();
    // Numbered names first, so a press on pad 2 is told apart from the any-pad name it also sets.
    const auto add = [&state](std::string name, int pad) {
        // Parsed before the name is moved away on the next line. Keeping the query spares reading
        // the name again in each frame.
        std::optional<eng::KeyQuery> query = eng::ParseKeyName(name);
        state.joystickCodes.push_back({std::move(name), query, pad});
    };
    for (int pad = 1; pad <= CODED_PADS; ++pad)
        for (int button = 0; button < CODED_BUTTONS; ++button)
            add("joystick " + std::to_string(pad) + " button " + std::to_string(button), pad);
    // A press that only an any-pad name matches counts as pad 1.
    for (int button = 0; button < CODED_BUTTONS; ++button)
        add("joystick button " + std::to_string(button), 1);
}

// The two names must match exactly. Whatever is not recognised as PlayStation-style is treated as
// "xbox", an unknown kind of pad included.
std::string InputController::TypeOfJoystick(const std::string& name, SDL_GameControllerType kind) {
    if (name == PS_PAD_NAME_WIRELESS || name == PS_PAD_NAME_SPEEDLINK || IsPlayStationKind(kind))
        return INPUT_TYPE_PS;
    return INPUT_TYPE_XBOX;
}

void InputController::DetectInputDevice() {
    InputState& state = State();
    const auto pads = EnginePads();
    // The keyboard takes index 0, so joystick n stands at index n and a pad number can index the
    // list directly. A slot with an empty name still gets an entry below, which keeps the later
    // numbers in place.
    state.joysticks.assign(1, INPUT_TYPE_PC);
    for (std::size_t i = 0; i < pads.size(); ++i) {
        const auto& [name, kind] = pads[i];
        const std::string type = TypeOfJoystick(name, kind);
        state.joysticks.push_back(type);
        // The main menu asks every second; only a pad new in its slot is worth a line.
        const bool known = i < state.detectedPads.size() && state.detectedPads[i] == pads[i];
        if (!name.empty() && !known) eng::Log::Info("Gamepad detected: " + name + " (type " + type + ")");
    }
    // Replaced only after the loop, which compares each pad with the earlier list. Update compares
    // against it too, to notice that the pads have changed.
    state.detectedPads = pads;
}

bool InputController::GetButtonDown(std::string_view button) {
    return ReadButton(button, true);
}

bool InputController::GetButtonUp(std::string_view button) {
    return ReadButton(button, false);
}

// Answers for every detected device, not just the set in use: currentSet plays no part here. A
// name that is neither an action nor a direction gives false.
bool InputController::ReadButton(std::string_view button, bool down) {
    InputState& state = State();
    Init();
    const bool direction = IsDirection(button);
    if (!direction && !IsAction(button)) return false;
    // Stick events carry "stick" in place of a device type, so the loop over the types below would
    // not find them.
    if (direction &&
        Contains(state.dpadEvents, STICK + std::string(down ? EDGE_DOWN : EDGE_UP) + std::string(button)))
        return true;
    for (const std::string& type : state.joysticks) {
        const InputSet* set = GetInputSet(type);
        if (!set) continue;
        if (direction) {
            if (Contains(state.dpadEvents, type + (down ? EDGE_DOWN : EDGE_UP) + std::string(button)))
                return true;
            continue;
        }
        if (KeyEdge(set->KeysFor(button), down) ||
            NamedKeyEdge(set->PadButtonFor(button), set->PadQueryFor(button), down))
            return true;
        // A touch flag is a state and not an edge: it answers true to each read while it is set,
        // whichever edge was asked for.
        if (button == BUTTON_JUMP && state.IS_JUMP) return true;
        if (button == BUTTON_ATTACK && state.IS_FIRE) return true;
    }
    return false;
}

float InputController::GetAxis(std::string_view axis) {
    if (const std::optional<eng::NamedAxis> known = eng::FindNamedAxis(axis)) return GetAxis(*known);
    Init();
    return eng::Input::GetAxis(RunServices(), axis); // 0, and the engine's warning
}

// With the stick at 0.6 and the D-pad axis at 1 the result is 1.6. The sum is not clamped here, so
// a caller has to allow for values beyond 1.
float InputController::GetAxis(eng::NamedAxis axis) {
    InputState& state = State();
    Init();
    float value = eng::Input::GetAxis(RunServices(), axis);
    // Index 0 is the keyboard, which has no D-pad to add. The upper bound matters because the
    // index may outlast its pad when the list of joysticks gets shorter.
    if (state.currentJoyIndex <= 0 || state.currentJoyIndex >= int(state.joysticks.size())) return value;
    const std::string& type = state.joysticks[std::size_t(state.currentJoyIndex)];
    if (type != INPUT_TYPE_XBOX && type != INPUT_TYPE_PS) return value;
    const InputSet* set = GetInputSet(type);
    if (!set) return value;
    using eng::NamedAxis;
    if ((axis == NamedAxis::Horizontal || axis == NamedAxis::JoystickHorizontal) && set->dPadHorizontal)
        value += eng::Input::GetAxis(RunServices(), *set->dPadHorizontal);
    else if ((axis == NamedAxis::Vertical || axis == NamedAxis::JoystickVertical) && set->dPadVertical)
        value += eng::Input::GetAxis(RunServices(), *set->dPadVertical);
    return value;
}

void InputController::Update() {
    InputState& state = State();
    Init();
    const auto frame = CurrentFrame();
    // A second pass in the same frame would lose edges: DPadUpdate clears the events, and a
    // direction already in its log is not reported again. Later readers would then miss the press.
    if (state.updatedFrame == frame) return;
    state.updatedFrame = frame;

    // A pad plugged in during play is read from its first frame, not only once the main menu looks again.
    if (EnginePads() != state.detectedPads) DetectInputDevice();

    const int index = JoystickPressed();
    // A pad press wins when both happen in one frame. Going over to the keyboard changes only
    // currentSet; currentJoyIndex stays, so GetAxis goes on adding the D-pad of the pad used last.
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
    // A moved axis does not tell which pad moved it, so the pad that last pressed a button is
    // assumed. While an axis is pushed the codes below are not looked at.
    if (std::fabs(GetAxis(eng::NamedAxis::JoystickHorizontal)) > AXIS_THRESHOLD ||
        std::fabs(GetAxis(eng::NamedAxis::JoystickVertical)) > AXIS_THRESHOLD)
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

// An index without a joystick is ignored, so a code for pad 3 changes nothing when only two are
// listed. Otherwise GetAxis gets the new index and currentSet a copy of that device's set.
void InputController::SetJoyIndex(int index) {
    InputState& state = State();
    if (index < 0 || index >= int(state.joysticks.size())) return;
    state.currentJoyIndex = index;
    if (const InputSet* set = GetInputSet(state.joysticks[std::size_t(index)])) state.currentSet = *set;
}

// The pointer leads into State().sets. It must not be kept across BuildSets or ResetBindings,
// which refill that vector.
const InputSet* InputController::GetInputSet(std::string_view inputType) {
    for (const InputSet& set : State().sets)
        if (set.inputType == inputType) return &set;
    return nullptr;
}

// Replaces the copy alone and leaves sets as they are, so the next RefreshCurrentSet overwrites it
// with the set of the same type.
void InputController::SetInputSet(const InputSet& set) {
    State().currentSet = set;
}

// The events are emptied on each pass and so last until the next one, while dpadLog and stickLog
// carry over, since an edge can only be told from what was pushed before.
void InputController::DPadUpdate() {
    InputState& state = State();
    state.dpadEvents.clear();
    for (const std::string& type : state.joysticks) {
        const InputSet* set = GetInputSet(type);
        if (!set) continue;
        if (set->dPadVertical) AxisEdges(type, *set->dPadVertical, BUTTON_DPAD_UP, BUTTON_DPAD_DOWN);
        if (set->dPadHorizontal) AxisEdges(type, *set->dPadHorizontal, BUTTON_DPAD_RIGHT, BUTTON_DPAD_LEFT);
        KeyEdges(*set);
    }
    StickEdges(eng::NamedAxis::JoystickVertical, BUTTON_DPAD_UP, BUTTON_DPAD_DOWN);
    StickEdges(eng::NamedAxis::JoystickHorizontal, BUTTON_DPAD_RIGHT, BUTTON_DPAD_LEFT);
}

// Two thresholds keep a wavering push from repeating. A stick going 0.6, 0.4, 0.2 gives a down
// edge at 0.6, nothing at 0.4, which is not yet below STICK_RELEASE, and an up edge at 0.2. A flip
// from 0.6 to -0.6 releases one direction and pushes the other in the same call.
void InputController::StickEdges(eng::NamedAxis axis, const char* positive, const char* negative) {
    InputState& state = State();
    // The stick as it is, not eased out of its dead zone: the thresholds are the stick's own travel.
    const float value = eng::Input::GetAxisRaw(RunServices(), axis);
    for (const char* direction : {positive, negative}) {
        // This compares pointers, not text. It works because the loop runs over the very pointers
        // passed in; the two must be different.
        const float along = direction == positive ? value : -value;
        const bool held = Contains(state.stickLog, direction);
        if (!held && along > STICK_PUSH) {
            state.dpadEvents.push_back(STICK + std::string(EDGE_DOWN) + direction);
            state.stickLog.emplace_back(direction);
        } else if (held && along < STICK_RELEASE) {
            state.dpadEvents.push_back(STICK + std::string(EDGE_UP) + direction);
            Remove(state.stickLog, direction);
        }
    }
}

// Makes edges out of an axis by remembering the pushed direction in dpadLog. With one pad whose
// axis reads 0, 1, 1, 0 over four frames, the second frame gives a down edge, the third nothing
// and the fourth an up edge.
void InputController::AxisEdges(const std::string& type, eng::NamedAxis axis, const char* positive,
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
    // An axis at rest does not say which side it came from, so both directions are looked up in
    // the log.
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
        const std::vector<SDL_Keycode>& keys = set.KeysFor(direction);
        // Both edges are tested, as one direction may have several keys: pressing one while
        // letting go of another gives a down and an up event in the same frame.
        if (KeyEdge(keys, true)) state.dpadEvents.push_back(set.inputType + EDGE_DOWN + direction);
        if (KeyEdge(keys, false)) state.dpadEvents.push_back(set.inputType + EDGE_UP + direction);
    }
}

} // namespace game
