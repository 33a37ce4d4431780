#pragma once
// The role of an on-screen touch button: which of the input facade's touch flags it drives.

#include "engine/core/Fields.h"

#include <array>
#include <cstdint>
#include <utility>

namespace game {

enum class EMobileInput : std::int32_t { jump = 0, fire = 1, left = 2, right = 3 };

} // namespace game

template <> struct eng::EnumNames<game::EMobileInput> {
    static constexpr std::array<std::pair<game::EMobileInput, const char*>, 4> VALUES = {
        {{game::EMobileInput::jump, "jump"},
         {game::EMobileInput::fire, "fire"},
         {game::EMobileInput::left, "left"},
         {game::EMobileInput::right, "right"}}};
};
