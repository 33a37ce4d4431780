#pragma once
// A character as pickups see it: a listener that takes heals on its own hit points, and no more.

#include "game/actors/IPlayerListener.h"
#include "game/actors/Player.h"
#include "game/core/PlayerSO.h"

#include "engine/core/Component.h"

#include <cstdint>
#include <memory>

struct CharacterStandIn : eng::Component, game::IPlayerListener {
    std::shared_ptr<game::Player> player;
    CharacterStandIn() {
        game::PlayerSO so;
        so.hp = 20;
        player = std::make_shared<game::Player>(so);
    }
    std::int32_t DamagePriority() override { return 1; }
    game::Player* Player() override { return player.get(); }
    void OnHeal(std::int32_t heal) override { player->Heal(heal); }
    game::Destroyable* Destroyable() override { return player.get(); }
    eng::Transform& Transform() override { return transform(); }
    bool OnDamage(std::int32_t, eng::Vec2, eng::GameObject*) override { return false; }
    void Kill() override { player->Die(); }
};
