/*
 * Passes boss health to a ProgressBar, which clamps it to 0..1, and swaps the icon's sprite by
 * index.
 */
#include "game/ui/UIBoss.h"

#include "engine/core/Log.h"

namespace game {

void UIBoss::Describe(eng::TypeBuilder<UIBoss>& t) {
    t.Field("hpBar", &UIBoss::hpBar).Field("iconImage", &UIBoss::iconImage).Field("icons", &UIBoss::icons);
}

void UIBoss::SetHP(float value) {
    if (ProgressBar* bar = hpBar.Get()) bar->SetValue(value);
}

void UIBoss::SetIcon(int index) {
    eng::Image* icon = iconImage.Get();
    if (!icon) return;
    // A bad index logs a warning and leaves the current sprite in place.
    if (index < 0 || static_cast<std::size_t>(index) >= icons.size()) {
        eng::Log::Warning("UIBoss: no boss icon " + std::to_string(index));
        return;
    }
    icon->sprite = icons[static_cast<std::size_t>(index)];
}

} // namespace game
