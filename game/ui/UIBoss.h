#pragma once
// The boss display: the boss's hit-point bar and its icon (icons indexed HerMajor 0, Brandolf 1, Zemfor 2).
// Hidden unless a boss level shows it.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/actors/IUIBoss.h"
#include "game/ui/ProgressBar.h"

#include <string>
#include <vector>

namespace game {

class UIBoss : public eng::Component, public IUIBoss {
public:
    eng::Handle<ProgressBar> hpBar;
    eng::Handle<eng::Image> iconImage;
    std::vector<std::string> icons;

    static void Describe(eng::TypeBuilder<UIBoss>& t);

    void SetHP(float value) override;
    void SetIcon(int index) override;
};

} // namespace game
