/*
 * Collects keyboard, mouse, touch, pad and window events, together with scripted steps, into one
 * input state per frame. HandleEvent sorts events by device and queues them or keeps them as
 * pending values. BeginFrame adds the script steps due, advances the queues and rebuilds the
 * pointer list, so queries change their answers only from one BeginFrame to the next. Queries by
 * name go through a cache or the named-axis functions, and an unknown name reads as unpressed or 0
 * with a single warning. Pad slots count from 0 inside and from 1 in the joystick calls.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Log.h"
#include "engine/core/System.h"
#include "engine/input/InputScript.h"
#include "engine/input/NamedAxes.h"

#include <limits>
#include <type_traits>

namespace eng {
namespace {

// Scripted fingers get a touch device of their own, so they never collide with a real screen's fingers.
constexpr int64_t SCRIPT_TOUCH_DEVICE = std::numeric_limits<int64_t>::min();

// SDL numbers the middle button 2 and the right one 3; here the right comes second and the middle
// third, counted from 0. A button outside the five gives -1, which the caller drops.
int MouseButtonNumber(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    case SDL_BUTTON_X1:
        return 3;
    case SDL_BUTTON_X2:
        return 4;
    default:
        return -1;
    }
}

// These three helpers are the one place where a control's identity is put together. Queueing and
// querying have to build the same id, or a press would never be found again.
ControlId KeyControl(SDL_Keycode key) {
    return {ControlKind::Key, 0, key};
}
ControlId MouseControl(int button) {
    return {ControlKind::Mouse, 0, button};
}
ControlId PadControl(int slot, int control) {
    return {ControlKind::Pad, slot, control};
}

} // namespace

// Pads attached before the system existed may already have something held. It is only queued here,
// so it shows from the first BeginFrame on.
InputSystem::InputSystem() {
    for (int slot = 0; slot < pads.SlotCount(); ++slot)
        QueuePadState(slot);
}

// Delegating first means the object is fully set up before the services are given a pointer to it.
InputSystem::InputSystem(SystemHost& engine) : InputSystem() {
    provision.Provide(engine.services(), this);
}

InputSystem::~InputSystem() = default;

void InputSystem::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Auto-repeat is the operating system typing, not the player pressing again.
        if (event.key.repeat == 0) buttons.Queue(KeyControl(event.key.keysym.sym), event.type == SDL_KEYDOWN);
        break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
        HandlePadEvent(event);
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window);
        break;
    default:
        HandlePointerEvent(event);
        break;
    }
}

// SDL's "which" is a device index when a pad is added but an instance id in the other pad events,
// so the added case opens the device while the others look up or close an id. Events from a pad
// without a slot are dropped.
void InputSystem::HandlePadEvent(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        if (std::optional<int> slot = pads.Open(event.cdevice.which)) QueuePadState(*slot);
        return;
    }
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        // Clears the slot's buttons and axes, so that nothing held at the moment of unplugging
        // lingers for whichever pad takes the slot next.
        if (std::optional<int> slot = pads.Close(event.cdevice.which)) {
            buttons.QueueReleaseDevice(ControlKind::Pad, *slot);
            padAxes.QueueResetSlot(*slot);
        }
        return;
    }
    if (event.type == SDL_CONTROLLERAXISMOTION) {
        if (std::optional<int> slot = pads.SlotOf(event.caxis.which))
            padAxes.Queue(*slot, SDL_GameControllerAxis(event.caxis.axis),
                          PadAxisStates::Normalize(event.caxis.value));
        return;
    }
    if (std::optional<int> slot = pads.SlotOf(event.cbutton.which))
        buttons.Queue(PadControl(*slot, event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN);
}

// The last change before BeginFrame wins: focus lost and regained between two frames leaves the
// pending value true, and the game sees no interruption. Other window events leave it alone.
void InputSystem::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        pendingFocus = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        pendingFocus = true;
        break;
    default:
        break;
    }
}

// Queues only what is held or off centre and never a release, so it adds to the slot's state and
// does not clear it.
void InputSystem::QueuePadState(int slot) {
    SDL_GameController* controller = pads.Slot(slot).controller;
    if (!controller) return;
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button)
        if (SDL_GameControllerGetButton(controller, SDL_GameControllerButton(button)))
            buttons.Queue(PadControl(slot, button), true);
    for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis) {
        Sint16 value = SDL_GameControllerGetAxis(controller, SDL_GameControllerAxis(axis));
        if (value != 0) padAxes.Queue(slot, SDL_GameControllerAxis(axis), PadAxisStates::Normalize(value));
    }
}

void InputSystem::HandlePointerEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // SDL also moves the mouse for touches; a touch is read as a touch only.
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            pendingMousePosition = Vec2{float(event.motion.x), float(event.motion.y)};
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Clicks that SDL makes up from touches are left out here too, or one tap would count as a
        // finger and a mouse press.
        if (event.button.which != SDL_TOUCH_MOUSEID) {
            // A click carries its own position, so a press with no motion before it still lands
            // where it happened. This applies to buttons without a number as well.
            pendingMousePosition = Vec2{float(event.button.x), float(event.button.y)};
            int button = MouseButtonNumber(event.button.button);
            if (button >= 0) buttons.Queue(MouseControl(button), event.type == SDL_MOUSEBUTTONDOWN);
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        TouchTracker::FingerKey finger{event.tfinger.touchId, event.tfinger.fingerId};
        // SDL gives finger positions as fractions of the window: x 0.5 on a screen 1920 wide
        // becomes 960. The size in force when the event arrives is the one used.
        Vec2 position{event.tfinger.x * screenSize.x, event.tfinger.y * screenSize.y};
        if (event.type == SDL_FINGERDOWN) touches.QueueDown(finger, position);
        if (event.type == SDL_FINGERMOTION) touches.QueueMove(finger, position);
        if (event.type == SDL_FINGERUP) touches.QueueUp(finger, position);
        break;
    }
    default:
        break;
    }
}

// The order matters. Script steps go into the same queues as device events and so must come before
// the queues advance; the pointers are built last, from the buttons, touches and mouse position of
// this frame.
void InputSystem::BeginFrame(int64_t frameNumber) {
    frame = frameNumber;
    // Steps of frames that were skipped come out here as well, in frame order.
    for (const InputScriptPlayer::Step& step : scriptPlayer.TakeDue(frame))
        ApplyScripted(step);
    // Advancing the axes reports triggers that changed between pressed and released. They are
    // queued as pad buttons before the buttons advance, so a trigger's value and its button edge
    // appear on the same frame.
    for (const PadAxisStates::TriggerChange& change : padAxes.Advance())
        buttons.Queue(PadControl(change.slot, change.control), change.pressed);
    buttons.Advance();
    touches.Advance();
    if (pendingMousePosition) {
        mousePosition = *pendingMousePosition;
        mousePresent = true;
        pendingMousePosition.reset();
    }
    if (pendingFocus) {
        windowFocused = *pendingFocus;
        pendingFocus.reset();
    }
    RebuildPointers();
}

// Prefers a pad that is there, and plugs in a virtual one only when a scripted step needs a pad
// and none is connected.
int InputSystem::ScriptPadSlot() {
    if (std::optional<int> slot = pads.FirstConnected()) return *slot;
    return pads.PlugVirtual();
}

// On a 1280x720 screen the reference point 960,540 becomes 640,360.
Vec2 InputSystem::FromReferenceScreen(Vec2 point) const {
    return {point.x * screenSize.x / InputScript::REFERENCE_WIDTH,
            point.y * screenSize.y / InputScript::REFERENCE_HEIGHT};
}

// Each kind of control ends in the same queue or pending value as its real device, which is why
// queries cannot tell a script from a player.
void InputSystem::ApplyScripted(const InputScriptPlayer::Step& step) {
    std::visit(
        [&](const auto& control) {
            using Control = std::decay_t<decltype(control)>;
            if constexpr (std::is_same_v<Control, ScriptKey>) {
                buttons.Queue(KeyControl(control.key), step.pressed);
            } else if constexpr (std::is_same_v<Control, ScriptPadButton>) {
                buttons.Queue(PadControl(ScriptPadSlot(), control.button), step.pressed);
            } else if constexpr (std::is_same_v<Control, ScriptPadAxis>) {
                // A release always sends 0, whatever value the step carries.
                padAxes.Queue(ScriptPadSlot(), control.axis, step.pressed ? control.value : 0.0f);
            } else if constexpr (std::is_same_v<Control, ScriptTouch>) {
                // A finger is known by its exact point in the script: the first point used gets id
                // 0, the next new one id 1, and a known point keeps its id. A release therefore
                // has to name the same point as its press to lift that finger.
                auto [entry, added] = scriptedFingers.try_emplace({control.point.x, control.point.y},
                                                                  int64_t(scriptedFingers.size()));
                TouchTracker::FingerKey finger{SCRIPT_TOUCH_DEVICE, entry->second};
                Vec2 position = FromReferenceScreen(control.point);
                if (step.pressed)
                    touches.QueueDown(finger, position);
                else
                    touches.QueueUp(finger, position);
            } else {
                // The mouse moves to the point on the release as well as on the press, so pressing
                // at one point and releasing at another makes a drag.
                pendingMousePosition = FromReferenceScreen(control.point);
                buttons.Queue(MouseControl(0), step.pressed);
            }
        },
        step.control);
}

void InputSystem::RebuildPointers() {
    pointers.clear();
    // An unseen mouse adds no pointer. Once seen it is always the first entry, and only its
    // primary button counts as pressing.
    if (mousePresent) {
        ControlId primary = MouseControl(0);
        pointers.push_back({MOUSE_POINTER_ID, true, mousePosition, buttons.WentDown(primary),
                            buttons.Held(primary), buttons.WentUp(primary)});
    }
    for (const Touch& touch : touches.Touches()) {
        // A touch that has ended is still listed, as released and no longer held, so that readers
        // of the pointers can see the finger lift.
        bool ended = touch.phase == TouchPhase::Ended;
        pointers.push_back(
            {touch.fingerId, false, touch.position, touch.phase == TouchPhase::Began, !ended, ended});
    }
}

void InputSystem::SetScreenSize(int width, int height) {
    // A zero or negative size would collapse or mirror every touch and scripted point, so the
    // previous size stays in force.
    if (width <= 0 || height <= 0) {
        Log::Warning("Input: screen size " + std::to_string(width) + "x" + std::to_string(height) +
                     " ignored");
        return;
    }
    screenSize = {float(width), float(height)};
}

// Slots are read again once the mappings are loaded, because a pad may already have buttons held
// or a stick pushed; empty slots are skipped.
void InputSystem::LoadPadMappings(const std::string& dataFolder) {
    pads.LoadMappings(dataFolder + "/" + PAD_MAPPINGS_FILE);
    for (int slot = 0; slot < pads.SlotCount(); ++slot)
        QueuePadState(slot);
}

// A refused script leaves the one now playing untouched, since Start, which clears it, is not
// reached. Times count from frame 0 even when play begins later: started at frame 600, every step
// of section 0 up to frame 601 comes out together if the next BeginFrame is 601.
bool InputSystem::PlayScript(const InputScript& script) {
    if (!script.Ok()) {
        Log::Error("Input script not played: " + script.Errors().front().Describe());
        return false;
    }
    scriptPlayer.Start(script);
    return true;
}

// Kept below 1 so that some of an axis's travel always lies outside the zone: 1.5 becomes 0.99 and
// -0.2 becomes 0.
void InputSystem::SetDeadZone(float value) {
    deadZone = Clamp(value, 0.0f, 0.99f);
}

std::vector<SDL_Keycode> InputSystem::KeysWentDown() const {
    std::vector<SDL_Keycode> keys;
    for (const ControlId& id : buttons.WentDownOfKind(ControlKind::Key))
        keys.push_back(SDL_Keycode(id.code));
    return keys;
}

bool InputSystem::GetKey(SDL_Keycode key, ButtonEdge edge) const {
    return buttons.Query(KeyControl(key), edge);
}

bool InputSystem::GetMouseButton(int button, ButtonEdge edge) const {
    return buttons.Query(MouseControl(button), edge);
}

bool InputSystem::PadControlState(int slot, int control, ButtonEdge edge) const {
    return buttons.Query(PadControl(slot, control), edge);
}

// Which control a number stands for depends on the kind of pad in the slot. A number with no
// control on that pad reads as not pressed.
bool InputSystem::PadNumberState(int slot, int number, ButtonEdge edge) const {
    std::optional<int> control = PadControlOfNumber(PadSlotKind(slot), number);
    return control && PadControlState(slot, *control, edge);
}

SDL_GameControllerType InputSystem::GetJoystickType(int joystick) const {
    // Joystick 1 is slot 0.
    const PadSlot& slot = pads.Slot(joystick - 1);
    return slot.connected ? slot.type : SDL_CONTROLLER_TYPE_UNKNOWN;
}

// Parses each name once and keeps the outcome, failures included, so a wrong name asked for every
// frame is not parsed again. The returned reference stays good as the cache grows, because
// inserting into a std::map does not move its entries.
const std::optional<KeyQuery>& InputSystem::ResolveKeyName(std::string_view name) const {
    auto it = keyNames.find(name);
    if (it == keyNames.end()) it = keyNames.emplace(std::string(name), ParseKeyName(name)).first;
    return it->second;
}

bool InputSystem::KeyNameState(std::string_view name, ButtonEdge edge) const {
    const std::optional<KeyQuery>& query = ResolveKeyName(name);
    if (!query) {
        WarnOnce("Input: unknown key name '" + std::string(name) + "'");
        return false;
    }
    return GetKey(*query, edge);
}

bool InputSystem::GetKey(const KeyQuery& query, ButtonEdge edge) const {
    switch (query.source) {
    case KeyQuery::Source::Keyboard:
        return GetKey(query.key, edge);
    case KeyQuery::Source::Pad:
        return PadNumberState(query.pad, query.button, edge);
    case KeyQuery::Source::AnyPad:
        // The number is looked up separately for each pad's kind. One pad is enough, so a Down
        // edge is reported even while another pad already holds the same button.
        for (int slot = 0; slot < PadSlotCount(); ++slot)
            if (PadNumberState(slot, query.button, edge)) return true;
        return false;
    }
    return false;
}

// The named-button code gets this object and reads through its queries; an empty result means the
// name is unknown, which is different from a known button that is up.
bool InputSystem::VirtualButtonState(std::string_view name, ButtonEdge edge) const {
    if (std::optional<bool> state = ReadVirtualButton(*this, name, edge)) return *state;
    WarnOnce("Input: unknown button '" + std::string(name) + "'");
    return false;
}

float InputSystem::GetAxis(std::string_view name) const {
    if (std::optional<float> value = ReadNamedAxis(*this, name, AxisMode::Smooth)) return *value;
    WarnOnce("Input: unknown axis '" + std::string(name) + "'");
    return 0.0f;
}

// The warning text is the same as in GetAxis, so a wrong name used with both is logged once.
float InputSystem::GetAxisRaw(std::string_view name) const {
    if (std::optional<float> value = ReadNamedAxis(*this, name, AxisMode::Raw)) return *value;
    WarnOnce("Input: unknown axis '" + std::string(name) + "'");
    return 0.0f;
}

Touch InputSystem::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) return {};
    return touches.Touches()[std::size_t(index)];
}

// Remembers whole messages, so each wrong name gets its own single warning. The set is mutable
// because the const queries report through here.
void InputSystem::WarnOnce(const std::string& message) const {
    if (warnings.insert(message).second) Log::Warning(message);
}

} // namespace eng
