#pragma once
// Marvik's clone: a copy of him that enemies prefer to him (priority 10 against a character's 1), that
// takes hits on hit points of its own (from its descriptor, no invulnerability) and bleeds blue, and that
// blows up when it dies or when Marvik calls his ability again. An aid kit it touches heals Marvik. It sits
// on the heroes' physics layer, so enemies, their bullets and their detectors meet it as they meet a hero,
// but it is not tagged "Player": signs and cutscene triggers do not take it for one.
#include "game/actors/Enemy.h"
#include "game/actors/IPlayerListener.h"
#include "game/actors/Player.h"
#include "game/core/DamagerEnemySO.h"

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

#include <cstdint>
#include <memory>
#include <string>

namespace game {

class MarvikClone : public eng::Component, public IPlayerListener {
public:
    static constexpr const char* TYPE_NAME = "MarvikClone";
    static constexpr std::int32_t PRIORITY = 10;
    static constexpr const char* SOUND_BANG = "bang";
    static constexpr int SOUND_BANG_VARIANTS = 3;
    // Each ability level of the record's "Marvik" entry adds this to the explosion's damage.
    static constexpr std::int32_t DAMAGE_PER_LEVEL = 10;
    static constexpr const char* MARVIK = "Marvik";
    static constexpr float BLOOD_HEIGHT = 0.75f;
    // The clone's hit points when its template names no descriptor.
    static constexpr std::int32_t FALLBACK_HP = 10;

    std::shared_ptr<DamagerEnemySO> damageEnemySO;
    // The explosion's template path.
    std::string ExplosionPref;

    template <class B> static void Describe(B& t) {
        t.Field("damageEnemySO", &MarvikClone::damageEnemySO);
        t.Field("ExplosionPref", &MarvikClone::ExplosionPref);
    }

    // The clone's own hit points, made on first need (its first frame, or a hit before it).
    Enemy* Clone();
    // Marvik's hit points, which the aid kits the clone touches heal.
    void SetPlayer(std::shared_ptr<game::Player> marvik) { player = std::move(marvik); }
    bool HasExploded() const { return exploded; }

    // IPlayerListener
    std::int32_t DamagePriority() override { return PRIORITY; }
    game::Player* Player() override { return player.get(); }
    void OnHeal(std::int32_t heal) override;
    game::Destroyable* Destroyable() override { return Clone(); }
    eng::Transform& Transform() override { return transform(); }
    bool OnDamage(std::int32_t damage, eng::Vec2 pos, eng::GameObject* damager) override;
    void Kill() override;

protected:
    void Start() override;

private:
    void BlueBlood() const;
    void Explode();

    std::unique_ptr<Enemy> clone;
    std::shared_ptr<game::Player> player;
    bool exploded = false;
};

} // namespace game
