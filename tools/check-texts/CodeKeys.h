#pragma once
// Keys the game's code asks for by name: string literals passed whole to Lang::Get or Localize, and
// upper-case constants passed to them whose text is defined somewhere under game/. Keys built at run time (a
// level's name + "-title") come from content instead (ContentKeys).

#include "tools/check-texts/KeyUse.h"

#include <filesystem>

namespace texts {

KeyUses CodeKeys(const std::filesystem::path& sourceRoot);

} // namespace texts
