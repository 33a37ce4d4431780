#pragma once
// Drubek, the sleeper: "attack" puts him to sleep and wakes him. Asleep he takes no hits (a kill zone still
// takes him), hears no input, lies flat on a low wide collider and may tip over and roll; if he fell asleep
// in the air he keeps drifting the way he was going until he lands or has slept 3 s. Waking (by "attack", or
// by "jump", which wakes and jumps at once) stands him up on his template's collider and starts a cooldown
// that his ability level shortens (3 s, 2 s, 1.5 s from the default); no sleep before it has run out.
#include "game/actors/PlayerController.h"

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class BoxCollider2D;
}

namespace game {

class Drubek : public PlayerController {
public:
    static constexpr const char* TYPE_NAME = "Drubek";
    static constexpr const char* PARAM_IS_SLEEP = "IsSleep";
    static constexpr const char* SOUND_SNORE = "snore";
    // The sleeper's collider: flat and wide, lying on his feet's line.
    static constexpr eng::Vec2 SLEEP_OFFSET{0, 0.22f};
    static constexpr eng::Vec2 SLEEP_SIZE{1.38f, 0.45f};
    // An airborne sleeper drifts at most this long.
    static constexpr float DRIFT_TIME = 3;
    // How far below the sleeper's collider the ground test reaches (as "GroundCheck" does below his feet).
    static constexpr float SLEEP_GROUND_REACH = 0.1f;

    float sleepCooldown = 3;

    template <class B> static void Describe(B& t) {
        PlayerController::Describe(t);
        t.Field("sleepCooldown", &Drubek::sleepCooldown);
    }

    void SetSleep(bool sleep);
    // Asleep and alive, he wakes first; then the ordinary jump.
    void Jump() override;

    bool IsSleep() const { return isSleep; }
    float SleepCooldownTime() const { return sleepCooldownTime; }
    float LastInput() const { return lastInput; }

protected:
    void Start() override;
    void Update() override;
    // Asleep he may lie on his side or his back, and "GroundCheck" turns with him: the test is then a cast
    // straight down from the middle of his collider past its lowest point, whichever way he lies.
    bool CastsHitGround() const override;

private:
    bool IsAlive();
    void ReportCooldown();

    bool isSleep = false;
    eng::Handle<eng::BoxCollider2D> box;
    // The collider the template gives him awake.
    eng::Vec2 awakeOffset{0, 0.62f};
    eng::Vec2 awakeSize{0.5f, 1.25f};
    float sleepCooldownTime = 0;
    float sleepTime = 0;
    float lastInput = 0;
    // The on-screen fire button was held the frame before.
    bool fireHeld = false;
};

} // namespace game
