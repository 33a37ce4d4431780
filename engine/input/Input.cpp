/*
 * Forwards each static input query to the current InputSystem, so game code needs no reference to
 * one. Every method wraps the matching InputSystem call in a lambda and hands it to Ask with the
 * answer to give when no system exists. Nothing is stored or cached here: what a query returns is
 * the state that system last published in BeginFrame, and the choice between real answer and
 * fallback is made in one place.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace eng {
namespace {

// The query's answer from the current system, or the fallback when there is none.
template <typename Result, typename Query> Result Ask(Query query, Result fallback) {
    // The current system is looked up again on every call, so a query made after its destructor
    // has run gets the fallback instead of following a stale pointer. Result is deduced from the
    // fallback alone, and the query's answer is converted to that type.
    const InputSystem* system = InputSystem::Current();
    return system ? query(*system) : fallback;
}

} // namespace

bool Input::GetKey(std::string_view name) {
    return Ask([&](const InputSystem& s) { return s.GetKey(name); }, false);
}
bool Input::GetKeyDown(std::string_view name) {
    return Ask([&](const InputSystem& s) { return s.GetKeyDown(name); }, false);
}
bool Input::GetKeyUp(std::string_view name) {
    return Ask([&](const InputSystem& s) { return s.GetKeyUp(name); }, false);
}
bool Input::GetKey(SDL_Keycode key) {
    return Ask([&](const InputSystem& s) { return s.GetKey(key); }, false);
}
bool Input::GetKeyDown(SDL_Keycode key) {
    return Ask([&](const InputSystem& s) { return s.GetKeyDown(key); }, false);
}
bool Input::GetKeyUp(SDL_Keycode key) {
    return Ask([&](const InputSystem& s) { return s.GetKeyUp(key); }, false);
}
bool Input::AnyKey() {
    return Ask([&](const InputSystem& s) { return s.AnyKey(); }, false);
}
bool Input::AnyKeyDown() {
    return Ask([&](const InputSystem& s) { return s.AnyKeyDown(); }, false);
}

bool Input::GetButton(std::string_view name) {
    return Ask([&](const InputSystem& s) { return s.GetButton(name); }, false);
}
bool Input::GetButtonDown(std::string_view name) {
    return Ask([&](const InputSystem& s) { return s.GetButtonDown(name); }, false);
}
bool Input::GetButtonUp(std::string_view name) {
    return Ask([&](const InputSystem& s) { return s.GetButtonUp(name); }, false);
}
float Input::GetAxis(std::string_view name) {
    return Ask([&](const InputSystem& s) { return s.GetAxis(name); }, 0.0f);
}
float Input::GetAxisRaw(std::string_view name) {
    return Ask([&](const InputSystem& s) { return s.GetAxisRaw(name); }, 0.0f);
}

// Ask returns by value, so the caller owns this list and may keep it across frames.
std::vector<std::string> Input::GetJoystickNames() {
    return Ask([&](const InputSystem& s) { return s.GetJoystickNames(); }, std::vector<std::string>{});
}
SDL_GameControllerType Input::GetJoystickType(int joystick) {
    return Ask([&](const InputSystem& s) { return s.GetJoystickType(joystick); },
               SDL_CONTROLLER_TYPE_UNKNOWN);
}
// With no system the answer is Xbox, not an unknown kind, so callers still get a usable set of
// buttons.
PadKind Input::GetJoystickKind(int joystick) {
    return Ask([&](const InputSystem& s) { return s.GetJoystickKind(joystick); }, PadKind::Xbox);
}

int Input::TouchCount() {
    return Ask([&](const InputSystem& s) { return s.TouchCount(); }, 0);
}
Touch Input::GetTouch(int index) {
    return Ask([&](const InputSystem& s) { return s.GetTouch(index); }, Touch{});
}
std::vector<Touch> Input::Touches() {
    return Ask([&](const InputSystem& s) { return s.Touches(); }, std::vector<Touch>{});
}

bool Input::GetMouseButton(int button) {
    return Ask([&](const InputSystem& s) { return s.GetMouseButton(button); }, false);
}
bool Input::GetMouseButtonDown(int button) {
    return Ask([&](const InputSystem& s) { return s.GetMouseButtonDown(button); }, false);
}
bool Input::GetMouseButtonUp(int button) {
    return Ask([&](const InputSystem& s) { return s.GetMouseButtonUp(button); }, false);
}
Vec2 Input::MousePosition() {
    return Ask([&](const InputSystem& s) { return s.MousePosition(); }, Vec2{});
}

std::vector<Pointer> Input::Pointers() {
    return Ask([&](const InputSystem& s) { return s.Pointers(); }, std::vector<Pointer>{});
}

} // namespace eng
