/*
 * Turns a key name into a query saying which device to ask and for which key or button. A name
 * with the joystick prefix is committed to the pad grammar and never retried as a keyboard key;
 * any other name goes to SDL's own lookup. The helpers eat the view from the front, so their calls
 * must follow the order of the words in the name.
 */
#include "engine/input/KeyName.h"

#include <charconv>
#include <string>

namespace eng {
namespace {

constexpr std::string_view JOYSTICK_WORD = "joystick ";
constexpr std::string_view BUTTON_WORD = "button ";

// A mismatch leaves text untouched, which lets ParsePadButtonName try a pad number next.
bool ConsumePrefix(std::string_view& text, std::string_view prefix) {
    if (text.substr(0, prefix.size()) != prefix) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::optional<int> ConsumeNumber(std::string_view& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end == text.data()) return std::nullopt;
    text.remove_prefix(std::size_t(end - text.data()));
    return value;
}

// After the joystick prefix, "2 button 0" gives source Pad with slot 1 and button 0, while "button
// 0" stays AnyPad with pad -1.
std::optional<KeyQuery> ParsePadButtonName(std::string_view text) {
    KeyQuery query;
    query.source = KeyQuery::Source::AnyPad;
    if (!ConsumePrefix(text, BUTTON_WORD)) {
        std::optional<int> pad = ConsumeNumber(text);
        if (!pad || *pad < 1 || *pad > MAX_PAD_NAME_NUMBER || !ConsumePrefix(text, " ") ||
            !ConsumePrefix(text, BUTTON_WORD))
            return std::nullopt;
        query.source = KeyQuery::Source::Pad;
        query.pad = *pad - 1;
    }
    std::optional<int> button = ConsumeNumber(text);
    // Leftover text refuses names like "button 0x"; the sign test is needed because from_chars
    // accepts a minus.
    if (!button || !text.empty() || *button < 0 || *button > MAX_PAD_BUTTON_NUMBER) return std::nullopt;
    query.button = *button;
    return query;
}

} // namespace

SDL_Keycode KeyFromName(std::string_view name) {
    if (name.empty()) return SDLK_UNKNOWN;
    // Without the cast, UTF-8 bytes would be negative where char is signed and be refused as
    // control characters.
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return SDLK_UNKNOWN;
    return SDL_GetKeyFromName(std::string(name).c_str());
}

std::optional<KeyQuery> ParseKeyName(std::string_view name) {
    std::string_view rest = name;
    if (ConsumePrefix(rest, JOYSTICK_WORD)) return ParsePadButtonName(rest);
    SDL_Keycode key = KeyFromName(name);
    if (key == SDLK_UNKNOWN) return std::nullopt;
    KeyQuery query;
    query.key = key;
    return query;
}

} // namespace eng
