#pragma once
// The player display of the phone layout: the desktop display's bars and icons, and the on-screen ability
// button's picture, which shows the ability of the character in play.

#include "game/ui/UIPlayer.h"

namespace game {

class UIPlayerMobile : public UIPlayer {
public:
    std::vector<std::string> abilButtonSprites;
    eng::Handle<eng::Image> buttonImage;

    static void Describe(eng::TypeBuilder<UIPlayerMobile>& t) {
        DescribeBase(t);
        t.Field("abilButtonSprites", &UIPlayerMobile::abilButtonSprites)
            .Field("buttonImage", &UIPlayerMobile::buttonImage);
    }

    void SetIcon(int index) override;
};

} // namespace game
