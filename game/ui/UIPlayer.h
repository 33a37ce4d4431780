#pragma once
// The player display of the desktop layout: hit-point and cooldown bars, the character's icon and its
// ability's icon. Icon lists are indexed by character: Marvik 0, Gorvan 1, Drubek 2.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/actors/IUIPlayer.h"
#include "game/ui/ProgressBar.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class PlayerController;

class UIPlayer : public eng::Component, public IUIPlayer {
public:
    eng::Handle<ProgressBar> hpBar;
    eng::Handle<ProgressBar> cooldownBar;
    eng::Handle<eng::Image> iconImage;
    eng::Handle<eng::Image> abilIconImage;
    std::vector<std::string> icons;
    std::vector<std::string> abilIcons;

    template <class B> static void DescribeBase(B& t) {
        t.Field("hpBar", &UIPlayer::hpBar)
            .Field("cooldownBar", &UIPlayer::cooldownBar)
            .Field("iconImage", &UIPlayer::iconImage)
            .Field("abilIconImage", &UIPlayer::abilIconImage)
            .Field("icons", &UIPlayer::icons)
            .Field("abilIcons", &UIPlayer::abilIcons);
    }
    static void Describe(eng::TypeBuilder<UIPlayer>& t) { DescribeBase(t); }

    // The hit-point bar grows with the character's maximum hit points: 30 fills the standard length.
    void UpdateBarSize(const PlayerController& playerController);
    void UpdateBarSizeFor(std::int32_t maxHP);

    void SetHP(float value) override;
    void SetCooldown(float value) override;
    void SetIcon(int index) override;

protected:
    // The picture at `index`, or nothing (with a warning) when the list is shorter.
    static const std::string* Pick(const std::vector<std::string>& list, int index, const char* listName);
};

} // namespace game
