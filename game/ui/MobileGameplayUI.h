#pragma once
// The phone's gameplay panel: the gameplay panel with the on-screen buttons, and a pause button of its own.

#include "game/ui/GameplayUI.h"

namespace game {

class MobileGameplayUI : public GameplayUI {
public:
    static void Describe(eng::TypeBuilder<MobileGameplayUI>& t) {
        DescribeBase(t);
        t.Op("OnPauseMenu", &MobileGameplayUI::OnPauseMenu);
    }

    // Bound to the on-screen pause button.
    void OnPauseMenu();
};

} // namespace game
