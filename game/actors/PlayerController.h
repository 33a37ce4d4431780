#pragma once
// The controller of a playable character: runs and jumps under the player's input (one air jump per stay in
// the air, and a jump pressed just before landing and still held fires on landing), takes hits with
// knock-back, blood and a red blinking while invulnerable, dies into the "Dead" layer (still resting on the
// ground, touching nothing else), is pushed by the level's wind, and plays the appear and fade-out
// animations of the character choice. The three heroes derive from it for their abilities.
//
// The spawner creates it from its template and calls Init (with its hit points) before its first frame. Its
// animator runs in unscaled time: the appear and fade-out play while the choice holds the game paused, and
// their end events (OnAppear, OnFadeOut) drive the spawner's handshake.
#include "game/actors/BaseMoveController.h"
#include "game/actors/IChangable.h"
#include "game/actors/IPlayerListener.h"
#include "game/actors/IUIPlayer.h"
#include "game/actors/IWind.h"
#include "game/actors/Player.h"
#include "game/core/PlayerSO.h"

#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/scene/Template.h"

#include <cstdint>
#include <memory>

namespace eng {
class Animator;
}

namespace game {

class PlayerController : public BaseMoveController, public IPlayerListener, public IBlown, public IChangable {
public:
    static constexpr const char* TYPE_NAME = "PlayerController";
    static constexpr const char* JUMP_EFFECT = "Effects/JumpEffect";
    static constexpr const char* STEP_EFFECT = "Effects/StepEffect";
    static constexpr const char* DOWN_EFFECT = "Effects/HeroDown";
    static constexpr const char* SOUND_DOWN = "hero-down";
    // The stars of a death rise from the head.
    static constexpr float DOWN_EFFECT_HEIGHT = 1.0f;
    static constexpr const char* PARAM_IS_GROUND = "IsGround";
    static constexpr const char* PARAM_SPEED = "Speed";
    static constexpr const char* STATE_DEATH = "Death";
    static constexpr const char* STATE_APPEAR = "Appear";
    static constexpr const char* STATE_FADEOUT = "Fadeout";
    static constexpr const char* SOUND_JUMP = "jump3";
    static constexpr const char* SOUND_STEP = "footstep1";
    static constexpr const char* DEAD_LAYER = "Dead";
    // Blood after a hit rises from the chest, not the feet.
    static constexpr float BLOOD_HEIGHT = 0.5f;
    // The horizontal input beyond which running leaves footsteps.
    static constexpr float STEP_INPUT = 0.1f;
    // The knock-back's continuous force, over the strength of its velocity.
    static constexpr float KNOCKBACK_FORCE_FACTOR = 50;

    // The character's descriptor; its asset name identifies the character in the save record.
    std::shared_ptr<PlayerSO> playerSO;
    float stepEffectInterval = 0.2f;
    std::int32_t enemyPriority = 1;
    // Set by the heroes when they use their ability; read at level completion.
    bool abilityUsed = false;
    // Told when the fade-out or the appear animation has ended.
    OnFadeOutDel OnFadeOutEvent;
    OnFadeOutDel OnAppearEvent;

    template <class B> static void Describe(B& t) {
        BaseMoveController::Describe(t);
        t.Field("playerSO", &PlayerController::playerSO);
        t.Field("stepEffectInterval", &PlayerController::stepEffectInterval);
        t.Field("enemyPriority", &PlayerController::enemyPriority);
        t.Op("OnAppear", &PlayerController::OnAppear).Op("OnFadeOut", &PlayerController::OnFadeOut);
    }

    // Right after creation, before the first frame: the hit points (raised by the upgrades of the save
    // record, if any) and the facing (`isFlip`: the character starts looking left).
    void Init(std::shared_ptr<game::Player> newPlayer, bool isFlip);

    IUIPlayer* UIPlayer() const { return uiPlayer.Get(); }
    // Also becomes the hit points' display, which is told the current fraction at once.
    void SetUIPlayer(const eng::Handle<IUIPlayer>& display);

    void Move(float horizontalInput) override;
    // A ground or air jump, now.
    virtual void Jump();

    // IPlayerListener
    std::int32_t DamagePriority() override { return enemyPriority; }
    game::Player* Player() override { return player.get(); }
    void OnHeal(std::int32_t heal) override;
    game::Destroyable* Destroyable() override { return player.get(); }
    eng::Transform& Transform() override { return transform(); }
    // Both refuse once the level's attempt is over (completed, or the character has died).
    bool OnDamage(std::int32_t damage, eng::Vec2 pos, eng::GameObject* damager) override;
    void Kill() override;

    // Lets the character jump once more in the air (a trampoline flings it).
    void RestoreDoubleJump() { isDoubleJumpAvailable = true; }
    bool DoubleJumpAvailable() const { return isDoubleJumpAvailable; }

    // IBlown
    void OnWind(float power) override;
    void RegisterWind() override;

    // IChangable
    eng::DelegateId AddOnFadeOutEvent(OnFadeOutDel::Handler callback) override;
    void RemoveOnFadeOutEvent(eng::DelegateId id) override;
    void Appear() override;
    void FadeOut() override;
    void OnFadeOut() override;
    void OnAppear();

    // The shared hit-point model, for those who outlive a frame with it (Marvik's clone).
    const std::shared_ptr<game::Player>& SharedPlayer() const { return player; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    eng::Animator* GetAnimator() const { return animator.Get(); }
    // Plays a state of the character's animation; false (with a warning) when the animator cannot.
    bool PlayState(const char* state);

private:
    bool MayReadJump() const;
    void ReadJumpInput();
    float HorizontalInput() const;
    void CapFallSpeed();
    void ApplySavedHP();
    void OnInvulnerabilityUpdate(bool inv);
    void OnPlayerDie();
    void BlinkStep();
    void Knockback(eng::Vec2 from);
    void SpawnBlood(float height) const;
    void SpawnAtGroundCheck(const std::shared_ptr<const eng::Template>& effect) const;
    void FirePendingEnds();
    void UnregisterWind();

    std::shared_ptr<game::Player> player;
    eng::Handle<eng::Animator> animator;
    bool isInvulnerability = false;
    std::shared_ptr<const eng::Template> jumpEffectPref;
    std::shared_ptr<const eng::Template> stepEffectPref;
    std::shared_ptr<const eng::Template> downEffectPref;
    float stepEffectTime = 0;
    bool isBlink = false;
    bool isDoubleJumpAvailable = true;
    bool isPreJump = false;
    eng::Handle<IUIPlayer> uiPlayer;
    float blinkTime = 0;
    bool blinkFlip = true;
    eng::Handle<eng::GameObject> windObject;
    eng::DelegateId windId = 0;
    // An appear or fade-out that has no animation to play ends on the next frame instead, so the choice
    // never waits for an event that cannot come.
    bool appearEndPending = false;
    bool fadeOutEndPending = false;
};

} // namespace game
