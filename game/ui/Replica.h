#pragma once
// One line of a dialog: who says it, the text's key, and on which side of the screen its frame stands.

#include "game/core/CharacterSO.h"

#include <memory>
#include <string>

namespace game {

struct Replica {
    std::shared_ptr<CharacterSO> character; // none when the dialog names a speaker that does not exist
    std::string text;
    bool leftSide = true;

    Replica(std::shared_ptr<CharacterSO> speaker, std::string textKey, bool onLeft)
        : character(std::move(speaker)), text(std::move(textKey)), leftSide(onLeft) {}
};

} // namespace game
