#pragma once
// What actors are handed as "the display": one relay that passes every report to the player (or boss)
// display of both layouts, desktop and phone. Whichever layout is up when the player switches devices
// already shows the current bars and icons.

#include "engine/core/Handle.h"
#include "game/actors/IUIBoss.h"
#include "game/actors/IUIPlayer.h"
#include "game/ui/UIBoss.h"
#include "game/ui/UIPlayer.h"

#include <cstdint>
#include <vector>

namespace game {

class PlayerController;

class UIPlayerRelay final : public IUIPlayer {
public:
    std::vector<eng::Handle<UIPlayer>> targets;

    void UpdateBarSize(const PlayerController& playerController) {
        for (auto& t : targets)
            if (t) t->UpdateBarSize(playerController);
    }
    void UpdateBarSizeFor(std::int32_t maxHP) {
        for (auto& t : targets)
            if (t) t->UpdateBarSizeFor(maxHP);
    }
    void SetHP(float value) override {
        for (auto& t : targets)
            if (t) t->SetHP(value);
    }
    void SetCooldown(float value) override {
        for (auto& t : targets)
            if (t) t->SetCooldown(value);
    }
    void SetIcon(int index) override {
        for (auto& t : targets)
            if (t) t->SetIcon(index);
    }
};

class UIBossRelay final : public IUIBoss {
public:
    std::vector<eng::Handle<UIBoss>> targets;

    void SetHP(float value) override {
        for (auto& t : targets)
            if (t) t->SetHP(value);
    }
    void SetIcon(int index) override {
        for (auto& t : targets)
            if (t) t->SetIcon(index);
    }
};

} // namespace game
