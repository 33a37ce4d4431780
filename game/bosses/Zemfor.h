#pragma once
// Zemfor, the army's fire-throwing strategist: hidden until his level sends him out at one of its spawn
// points. A column of fire shows where he will appear ("Spawn"); in place he becomes solid and dangerous,
// glows while he charges for chargeTime, throws a fireball from each of his points ("Shoot", each along its
// point's rotation), stands idleTime and vanishes ("Disappear"). Any hit sends him away at once, whatever he
// was doing; the blast of Marvik's clone counts a fifth. In a stage after the first he has twice his hit
// points. His killing hit plays "Death" and ends the fight.
//
// His animation data calls OnSpawn (in place), OnCharge (the charge begins), OnShoot (the throw) and, at the
// end of "Disappear", Hide. Should one of those never come, a timeout moves him on, so he is never stuck
// visible and never sent out again.
#include "game/core/SimpleTimer.h"
#include "game/enemies/BaseEnemy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"

#include <string>
#include <vector>

namespace game {

class Zemfor : public BaseEnemy {
public:
    static constexpr const char* TYPE_NAME = "Zemfor";
    static constexpr const char* STATE_SPAWN = "Spawn";
    static constexpr const char* STATE_SHOOT = "Shoot";
    static constexpr const char* STATE_DISAPPEAR = "Disappear";
    static constexpr const char* STATE_DEATH = "Death";
    static constexpr const char* SOUND_APPEAR = "zemfor-appear";
    static constexpr const char* SOUND_CHARGE = "zemfor-charge";
    static constexpr const char* SOUND_THROW = "zemfor-fireball";
    static constexpr const char* SOUND_VANISH = "zemfor-vanish";
    static constexpr float SOUND_VOLUME = 0.8f;
    // A clone's blast hurts him by this share, truncated.
    static constexpr float CLONE_SHARE = 0.2f;
    // How long he waits for a call of his animation data before going on without it.
    static constexpr float ANIMATION_TIMEOUT = 3;
    // The glow while he charges: how fast it pulses, a second.
    static constexpr float GLOW_RATE = 6;

    enum class Phase { Hidden, Appearing, Present, Charging, Throwing, Vanishing, Dead };

    float chargeTime = 5;
    float idleTime = 2;
    std::vector<eng::Handle<eng::GameObject>> fireballPoints;
    std::string fireBallPref;
    // The heat around him while he charges: a sprite he shows and pulses; optional.
    eng::Handle<eng::SpriteRenderer> glow;

    template <class B> static void Describe(B& t) {
        BaseEnemy::Describe(t);
        t.Field("chargeTime", &Zemfor::chargeTime)
            .Field("idleTime", &Zemfor::idleTime)
            .Field("fireballPoints", &Zemfor::fireballPoints)
            .Field("fireBallPref", &Zemfor::fireBallPref)
            .Field("glow", &Zemfor::glow);
        t.Op("OnSpawn", &Zemfor::OnSpawn)
            .Op("OnCharge", &Zemfor::OnCharge)
            .Op("OnShoot", &Zemfor::OnShoot)
            .Op("Hide", &Zemfor::Hide);
    }

    // His sprite, looked up on first use.
    eng::SpriteRenderer* SpriteRenderer();
    // He is out: his sprite shows.
    bool IsVisible();
    Phase CurrentPhase() const { return phase; }
    const SimpleTimer& ChargeTimer() const { return chargeTimer; }
    const SimpleTimer& IdleTimer() const { return idleTimer; }

    void StartCycle();
    void OnSpawn();
    void OnCharge();
    void OnShoot();
    void Disappear();
    void Hide();

    bool OnDamage(std::int32_t damage, eng::Vec2 pos, eng::GameObject* damager) override;

protected:
    void Start() override;
    void Update() override;
    void Enemy_OnDie() override;

private:
    void StartUp();
    void OnChargeEnd();
    void SetPhysical(bool on);
    void Play(const char* state);
    void Glow(float t);

    SimpleTimer chargeTimer;
    SimpleTimer idleTimer;
    eng::Handle<eng::SpriteRenderer> spriteRenderer;
    Phase phase = Phase::Hidden;
    bool isStart = false;
    // Seconds in the current phase, for the timeouts and the glow.
    float phaseTime = 0;
};

} // namespace game
