/*
 * Passes hit points, cooldown and character icons on to the widgets behind its handles. Each
 * handle is checked on every call, so a display with a piece unassigned still updates the others.
 */
#include "game/ui/UIPlayer.h"

#include "engine/core/Log.h"
#include "game/actors/Player.h"
#include "game/actors/PlayerController.h"

namespace game {

void UIPlayer::UpdateBarSize(const PlayerController& playerController) {
    const game::Player* player = playerController.SharedPlayer().get();
    if (!player) return;
    UpdateBarSizeFor(player->MaxHP());
}

void UIPlayer::UpdateBarSizeFor(std::int32_t maxHP) {
    // Whole numbers first, as the shop's hit-point levels are tuned around: 30 gives exactly one length.
    std::int32_t scaled = maxHP * 10;
    // Dividing as float keeps the fraction: 45 hit points give 450 / 300 = 1.5 lengths.
    if (ProgressBar* bar = hpBar.Get()) bar->SetWidth(static_cast<float>(scaled) / 300.0f);
}

void UIPlayer::SetHP(float value) {
    if (ProgressBar* bar = hpBar.Get()) bar->SetValue(value);
}

void UIPlayer::SetCooldown(float value) {
    if (ProgressBar* bar = cooldownBar.Get()) bar->SetValue(value);
}

const std::string* UIPlayer::Pick(const std::vector<std::string>& list, int index, const char* listName) {
    // The sign is tested first, since a negative index cast to size_t would become a huge number.
    if (index >= 0 && static_cast<std::size_t>(index) < list.size())
        return &list[static_cast<std::size_t>(index)];
    eng::Log::Warning(std::string("UIPlayer: no picture ") + std::to_string(index) + " in " + listName);
    return nullptr;
}

void UIPlayer::SetIcon(int index) {
    // Each list is looked up on its own, so an index missing from one leaves only that image's old
    // sprite in place.
    if (eng::Image* icon = iconImage.Get())
        if (const std::string* sprite = Pick(icons, index, "icons")) icon->sprite = *sprite;
    if (eng::Image* icon = abilIconImage.Get())
        if (const std::string* sprite = Pick(abilIcons, index, "abilIcons")) icon->sprite = *sprite;
}

} // namespace game
