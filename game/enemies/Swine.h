#pragma once
// The charging pig: it patrols the width of its detector box (the box's left and right edges, 1.05 in from
// each), and when a character shows up in front of it, squeals, lowers its head for half a second, then
// charges at run speed to the end of its patrol, where it turns and walks again. A character behind it is
// not seen; one that leaves during the squeal does not stop the charge. A hit turns it to the shooter and
// drops it back to walking.
//
// The limits are two points it places in the world at start-up (they must stay put while it moves) and
// removes with itself. Without its detector, or with a detector that has no box, it is switched off.
#include "game/enemies/IDetectorListener.h"
#include "game/enemies/LimitMoveEnemy.h"

#include "engine/core/Handle.h"

namespace game {

class PlayerDetector;

class Swine : public LimitMoveEnemy, public IDetectorListener {
public:
    static constexpr const char* TYPE_NAME = "Swine";
    static constexpr const char* PARAM_IS_RUN = "IsRun";
    static constexpr const char* PARAM_IS_SHOCK = "IsShock";
    static constexpr const char* SOUND_SCREAM = "pig-scream";
    static constexpr float SCREAM_VOLUME = 0.5f;
    // How far in from the detector's edges the patrol turns.
    static constexpr float LIMIT_INSET = 1.05f;

    float runSpeed = 15;
    float walkSpeed = 2.5f;
    float shockTimeCooldown = 0.5f;
    eng::Handle<PlayerDetector> playerDetector;

    template <class B> static void Describe(B& t) {
        LimitMoveEnemy::Describe(t);
        t.Field("runSpeed", &Swine::runSpeed)
            .Field("walkSpeed", &Swine::walkSpeed)
            .Field("shockTimeCooldown", &Swine::shockTimeCooldown)
            .Field("playerDetector", &Swine::playerDetector);
    }

    bool IsRun() const { return isRun; }
    bool IsShock() const { return isShock; }
    float ShockTime() const { return shockTime; }

    void Flip() override;

    void OnDetect(PlayerDetector* sender, eng::Transform* target) override;
    void OnDetectExit(PlayerDetector* sender) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Enemy_OnDie() override;

private:
    bool PlaceLimits();
    void Walk();
    void Shock();
    void Run();

    eng::Handle<eng::GameObject> target;
    float shockTime = 0;
    bool isRun = false;
    bool isShock = false;
    bool started = false; // its limits were placed
};

} // namespace game
