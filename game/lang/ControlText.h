#pragma once
// Texts that name controls through placeholders instead of keys: "{jump}  jump" reads "↑  jump" at the
// keyboard, "A  jump" with an Xbox-style pad, "✕  jump" with a PlayStation-style one and "[Jump]  jump" on a
// phone. The placeholders are the ten logical controls: {submit} {back} {extra} {pause} {jump} {attack} {up}
// {down} {left} {right}; anything else in braces is left as it is. The keyboard shows the first key of a
// control as the player has it bound.

#include <string>
#include <string_view>

namespace game {

inline constexpr const char* CONTROLS_OF_TOUCH = "touch";

// `text` with each control placeholder written for `device` ("pc", "xbox", "ps" or "touch").
std::string ExpandControls(std::string_view text, std::string_view device);
// Whether the text has a placeholder at all (most texts have none, and need no care when the device changes).
bool HasControlPlaceholder(std::string_view text);

} // namespace game
