#pragma once
// HerMajor, the forest's boss: he patrols between his two limits, hops once on each way where its jump
// point is, and at every turn takes a bomb if the character is in front of him (or right above him), holds
// it up for bombWaitTime while a mark shows where it will fall, then lobs it at 45 degrees through the
// character's position. The blast sends him walking again; with the character behind him he stands for
// bombWaitTime instead. In a stage after the first he has twice his hit points.
//
// His animation data calls OnJump during "Jump" and DropBomb during "ThrowBomb". Should either never come,
// or a thrown bomb never go off, he walks on after a timeout rather than stand there for ever.
#include "game/enemies/LimitEnemy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <string>

namespace game {

class Bomb;

class HerMajor : public LimitEnemy {
public:
    static constexpr const char* TYPE_NAME = "HerMajor";
    static constexpr const char* STATE_JUMP = "Jump";
    static constexpr const char* STATE_GET_BOMB = "GetBomb";
    static constexpr const char* STATE_THROW_BOMB = "ThrowBomb";
    static constexpr const char* STATE_IDLE = "Idle";
    static constexpr const char* STATE_DEATH = "Death";
    static constexpr const char* PARAM_IS_GROUND = "IsGround";
    static constexpr const char* PARAM_IS_MOVE = "IsMove";
    static constexpr const char* SOUND_GET_BOMB = "hermajor-grunt";
    static constexpr const char* SOUND_THROW = "hermajor-throw";
    static constexpr float SOUND_VOLUME = 0.8f;
    // How long he waits for an animation call (the hop, the throw) before walking on without it.
    static constexpr float ANIMATION_TIMEOUT = 2;
    // How long past the bomb's own life he waits for its blast.
    static constexpr float BANG_GRACE = 2;
    // The lob never aims closer ahead than this, nor with less height to spare under the 45-degree line:
    // a target straight above, at the release point or on the line itself still gets a real throw.
    static constexpr float MIN_AHEAD = 1;
    static constexpr float MIN_GAP = 1;

    eng::Handle<eng::GameObject> jumpPoint1;
    eng::Handle<eng::GameObject> jumpPoint2;
    std::string bombPref;
    eng::Handle<eng::GameObject> bombPoint;
    // Shown where the bomb will come down, from taking it until the blast; optional.
    std::string landingMarkPref;
    float bombWaitTime = 2;
    float jumpPower = 2.2f;

    template <class B> static void Describe(B& t) {
        LimitEnemy::Describe(t);
        t.Field("jumpPoint1", &HerMajor::jumpPoint1)
            .Field("jumpPoint2", &HerMajor::jumpPoint2)
            .Field("bombPref", &HerMajor::bombPref)
            .Field("bombPoint", &HerMajor::bombPoint)
            .Field("landingMarkPref", &HerMajor::landingMarkPref)
            .Field("bombWaitTime", &HerMajor::bombWaitTime)
            .Field("jumpPower", &HerMajor::jumpPower);
        t.Op("OnJump", &HerMajor::OnJump).Op("DropBomb", &HerMajor::DropBomb);
    }

    // The 45-degree throw from `from` that passes through `to` under gravity `g` (negative), for a thrower
    // facing right (s = 1) or left (s = -1); clamped to a sound throw where the exact one has none.
    static eng::Vec2 LobVelocity(eng::Vec2 from, eng::Vec2 to, float g, float s);

    bool IsMove() const { return isMove; }
    bool IsJumped() const { return isJumped; }
    float TimeToDrop() const { return timeToDrop; }
    float TimeToMove() const { return timeToMove; }
    eng::GameObject* CurrentJumpPoint() const { return currentJumpPoint.Get(); }
    eng::GameObject* LandingMark() const { return landingMark.Get(); }
    // A bomb of his is in the air.
    bool BombInFlight() const { return bomb.Get() != nullptr; }

    void Flip() override;
    void OnJump();
    void DropBomb();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void FlipLimit() override;
    void Enemy_OnDie() override;

private:
    enum class Wait { None, Jump, Throw, Bang };

    void Walk();
    void Jump();
    bool GetBomb();
    eng::Vec2 GetBombVel() const;
    void OnBombBang();
    void Play(const char* state) const;
    void WaitFor(Wait what, float seconds);
    void PlaceMark(eng::Vec2 at);
    void RemoveMark();

    eng::Handle<eng::GameObject> currentJumpPoint;
    eng::Handle<eng::GameObject> target;
    eng::Handle<eng::GameObject> landingMark;
    eng::Handle<Bomb> bomb;
    float timeToDrop = 0;
    float timeToMove = 0;
    bool isMove = true;
    bool isJumped = false;
    Wait waiting = Wait::None;
    float waitTime = 0;
};

} // namespace game
