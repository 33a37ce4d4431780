#pragma once
// The platform a build is for: it picks the achievement backend (the desktop build reports nothing).

#include "engine/core/Fields.h"

#include <array>
#include <cstdint>
#include <utility>

namespace game {

enum class EPlatform : std::int32_t { STEAM = 0, AppStore = 1, GooglePlay = 2 };

} // namespace game

template <> struct eng::EnumNames<game::EPlatform> {
    static constexpr std::array<std::pair<game::EPlatform, const char*>, 3> VALUES{{
        {game::EPlatform::STEAM, "STEAM"},
        {game::EPlatform::AppStore, "AppStore"},
        {game::EPlatform::GooglePlay, "GooglePlay"},
    }};
};
