#pragma once
// Stand-ins the actors talk to: a hit-point display, a player display, a damage listener with an enemy's hit
// points, a character for enemies to see and hurt, and a wind source. Each writes down what it was told.

#include "game/actors/Destroyable.h"
#include "game/actors/Enemy.h"
#include "game/actors/IDamageListener.h"
#include "game/actors/IPlayerListener.h"
#include "game/actors/IUIPlayer.h"
#include "game/actors/IWind.h"
#include "game/actors/Player.h"
#include "game/core/DamagerEnemySO.h"
#include "game/core/PlayerSO.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"

#include <cstdint>
#include <memory>
#include <vector>

struct HPBarSpy : eng::Component, game::IUIHPBar {
    std::vector<float> seen;
    void SetHP(float value) override { seen.push_back(value); }
};

struct PlayerDisplaySpy : eng::Component, game::IUIPlayer {
    std::vector<float> hp;
    void SetHP(float value) override { hp.push_back(value); }
    void SetCooldown(float) override {}
    void SetIcon(int) override {}
};

// A character the detectors see and the enemies hurt (give it a solid body on "Player"): it keeps every
// damage and never dies of them, and tells its priority.
struct CharacterSpy : eng::Component, game::IPlayerListener {
    std::int32_t priority = 1;
    std::unique_ptr<game::Player> player;
    std::vector<std::int32_t> damages;
    CharacterSpy() {
        game::PlayerSO so;
        so.hp = 1000;
        player = std::make_unique<game::Player>(so);
    }
    std::int32_t DamagePriority() override { return priority; }
    game::Player* Player() override { return player.get(); }
    void OnHeal(std::int32_t) override {}
    game::Destroyable* Destroyable() override { return player.get(); }
    eng::Transform& Transform() override { return transform(); }
    bool OnDamage(std::int32_t damage, eng::Vec2, eng::GameObject*) override {
        damages.push_back(damage);
        return true;
    }
    void Kill() override {}
};

// A target with an enemy's hit points that takes every hit, or refuses them all.
struct TargetSpy : eng::Component, game::IDamageListener {
    std::unique_ptr<game::Enemy> enemy;
    bool accept = true;
    std::vector<std::int32_t> damages;
    std::vector<eng::Vec2> from;
    int kills = 0;

    TargetSpy() {
        game::DamagerEnemySO so;
        so.hp = 100;
        so.damage = 1;
        enemy = std::make_unique<game::Enemy>(so);
    }
    game::Destroyable* Destroyable() override { return enemy.get(); }
    eng::Transform& Transform() override { return transform(); }
    bool OnDamage(std::int32_t damage, eng::Vec2 pos, eng::GameObject*) override {
        damages.push_back(damage);
        from.push_back(pos);
        if (accept) enemy->Hit(damage);
        return accept;
    }
    void Kill() override {
        ++kills;
        enemy->Die();
    }
};

// A steady wind that blows every physics step, as the level's "Wind" object does.
struct WindSource : eng::Component, game::IWind {
    float power = 2;
    eng::MulticastDel<float> handlers;
    float Power() const override { return power; }
    eng::DelegateId RegisterWindHandle(game::OnWindDel onWind) override {
        return handlers.Add(std::move(onWind));
    }
    void UnregisterWindHandle(eng::DelegateId id) override { handlers.Remove(id); }

protected:
    void FixedUpdate() override { handlers(power); }
};
