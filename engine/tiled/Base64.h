#pragma once
// Standard base64 (RFC 4648), as Tiled writes tile layer data. Whitespace is skipped.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace eng {

// Nothing when the text holds a character outside the alphabet or stops mid-quantum.
std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);

} // namespace eng
