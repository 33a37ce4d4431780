/*
 * Answers each static input query by forwarding it to the InputSystem found in the caller's
 * Services. Every query goes through Ask, which looks the system up, runs a small lambda on it, or
 * returns the fallback passed in when there is none. Nothing is stored here, so the answers follow
 * whatever system the given services hold at the time of the call. The fallbacks are ordinary
 * values, so a caller can't tell a missing system from an idle one by the result.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace eng {
namespace {

// The query's answer from the world's system, or the fallback when there is none.
template <typename Result, typename Query>
Result Ask(const Services& services, Query query, Result fallback) {
    // The lookup is repeated on each call instead of keeping a pointer, so no pointer can outlive
    // the system. It is const, so a query can't change input state.
    const InputSystem* system = services.Find<InputSystem>();
    // Result is deduced from the fallback alone, and the query's answer is converted to it, so the
    // fallback's type matters as much as its value.
    return system ? query(*system) : fallback;
}

} // namespace

bool Input::GetKey(const Services& services, std::string_view name) {
    return Ask(
        services, [&](const InputSystem& s) { return s.GetKey(name); }, false);
}
bool Input::GetKeyDown(const Services& services, std::string_view name) {
    return Ask(
        services, [&](const InputSystem& s) { return s.GetKeyDown(name); }, false);
}
bool Input::GetKeyUp(const Services& services, std::string_view name) {
    return Ask(
        services, [&](const InputSystem& s) { return s.GetKeyUp(name); }, false);
}
bool Input::GetKey(const Services& services, SDL_Keycode key) {
    return Ask(
        services, [&](const InputSystem& s) { return s.GetKey(key); }, false);
}
bool Input::GetKeyDown(const Services& services, SDL_Keycode key) {
    return Ask(
        services, [&](const InputSystem& s) { return s.GetKeyDown(key); }, false);
}
bool Input::GetKeyUp(const Services& services, SDL_Keycode key) {
    return Ask(
        services, [&](const InputSystem& s) { return s.GetKeyUp(key); }, false);
}
// A parsed query has no method per edge as names do: the edge goes along as an argument to the
// system's GetKey.
bool Input::GetKeyDown(const Services& services, const KeyQuery& query) {
    return Ask(
        services, [&](const InputSystem& s) { return s.GetKey(query, ButtonEdge::Down); }, false);
}
bool Input::GetKeyUp(const Services& services, const KeyQuery& query) {
    return Ask(
        services, [&](const InputSystem& s) { return s.GetKey(query, ButtonEdge::Up); }, false);
}
bool Input::AnyKey(const Services& services) {
    return Ask(
        services, [&](const InputSystem& s) { return s.AnyKey(); }, false);
}
bool Input::AnyKeyDown(const Services& services) {
    return Ask(
        services, [&](const InputSystem& s) { return s.AnyKeyDown(); }, false);
}

bool Input::GetButton(const Services& services, std::string_view name) {
    return Ask(
        services, [&](const InputSystem& s) { return s.GetButton(name); }, false);
}
bool Input::GetButtonDown(const Services& services, std::string_view name) {
    return Ask(
        services, [&](const InputSystem& s) { return s.GetButtonDown(name); }, false);
}
bool Input::GetButtonUp(const Services& services, std::string_view name) {
    return Ask(
        services, [&](const InputSystem& s) { return s.GetButtonUp(name); }, false);
}
// The fallback has to be a float: with a plain 0, Result would be int and an axis at 0.75 would
// come back as 0.
float Input::GetAxis(const Services& services, std::string_view name) {
    return Ask(
        services, [&](const InputSystem& s) { return s.GetAxis(name); }, 0.0f);
}
float Input::GetAxisRaw(const Services& services, std::string_view name) {
    return Ask(
        services, [&](const InputSystem& s) { return s.GetAxisRaw(name); }, 0.0f);
}
float Input::GetAxis(const Services& services, NamedAxis axis) {
    return Ask(
        services, [&](const InputSystem& s) { return s.GetAxis(axis); }, 0.0f);
}
float Input::GetAxisRaw(const Services& services, NamedAxis axis) {
    return Ask(
        services, [&](const InputSystem& s) { return s.GetAxisRaw(axis); }, 0.0f);
}

// Without a system the list has no entries at all, whereas an unplugged pad still has an empty
// one, so check the size before indexing.
std::vector<std::string> Input::GetJoystickNames(const Services& services) {
    return Ask(
        services, [&](const InputSystem& s) { return s.GetJoystickNames(); }, std::vector<std::string>{});
}
// Unknown is also the answer for an empty slot, so it doesn't show which of the two happened.
SDL_GameControllerType Input::GetJoystickType(const Services& services, int joystick) {
    return Ask(
        services, [&](const InputSystem& s) { return s.GetJoystickType(joystick); },
        SDL_CONTROLLER_TYPE_UNKNOWN);
}
// Xbox is the fallback here, so that result alone is no proof that a pad is connected.
PadKind Input::GetJoystickKind(const Services& services, int joystick) {
    return Ask(
        services, [&](const InputSystem& s) { return s.GetJoystickKind(joystick); }, PadKind::Xbox);
}

int Input::TouchCount(const Services& services) {
    return Ask(
        services, [&](const InputSystem& s) { return s.TouchCount(); }, 0);
}
// The index is passed on as given. Without a system every index yields a default Touch, in step
// with TouchCount returning 0.
Touch Input::GetTouch(const Services& services, int index) {
    return Ask(
        services, [&](const InputSystem& s) { return s.GetTouch(index); }, Touch{});
}
std::vector<Touch> Input::Touches(const Services& services) {
    return Ask(
        services, [&](const InputSystem& s) { return s.Touches(); }, std::vector<Touch>{});
}

bool Input::GetMouseButton(const Services& services, int button) {
    return Ask(
        services, [&](const InputSystem& s) { return s.GetMouseButton(button); }, false);
}
bool Input::GetMouseButtonDown(const Services& services, int button) {
    return Ask(
        services, [&](const InputSystem& s) { return s.GetMouseButtonDown(button); }, false);
}
bool Input::GetMouseButtonUp(const Services& services, int button) {
    return Ask(
        services, [&](const InputSystem& s) { return s.GetMouseButtonUp(button); }, false);
}
// A default Vec2 stands for no system, so the position alone doesn't show that a mouse is being
// read.
Vec2 Input::MousePosition(const Services& services) {
    return Ask(
        services, [&](const InputSystem& s) { return s.MousePosition(); }, Vec2{});
}

// The list is returned by value, so the caller may keep or change it without affecting the system,
// and a loop over it simply does nothing when there is no system.
std::vector<Pointer> Input::Pointers(const Services& services) {
    return Ask(
        services, [&](const InputSystem& s) { return s.Pointers(); }, std::vector<Pointer>{});
}

} // namespace eng
