/*
 * Adds the ability button's picture to the base icon update; an index without an entry keeps the
 * old one.
 */
#include "game/ui/UIPlayerMobile.h"

namespace game {

void UIPlayerMobile::SetIcon(int index) {
    UIPlayer::SetIcon(index);
    if (eng::Image* button = buttonImage.Get())
        if (const std::string* sprite = Pick(abilButtonSprites, index, "abilButtonSprites"))
            button->sprite = *sprite;
}

} // namespace game
