#pragma once
// A character who speaks in dialogs: the short name its text keys are built from, its portrait and the colour
// of its name.

#include "engine/assets/Resources.h"
#include "engine/core/Math.h"

#include <string>

namespace game {

struct CharacterSO : eng::Asset {
    std::string alias;
    std::string dialogSprite; // sprite name of the portrait
    eng::Color color;

    // The speaker's name in the current language; a missing translation shows the key.
    std::string title() const;

    static void Describe(eng::TypeBuilder<CharacterSO>& t);
};

} // namespace game
