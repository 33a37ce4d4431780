#pragma once
// Marvik, the planner: "attack" sends out a clone of him (the "Clone" state, whose event OnClone makes it
// in front of him and pushes it forward), and a second press while it exists blows it up at once, whatever
// the reload. A new clone waits for the reload (reloadTime after the last one) and for the old one to be
// gone. His ability level raises the clone's blast, not the reload. Dying while his clone stands reaches
// "ALIVE_CLONE_DEAD_MARVIK".
#include "game/actors/MarvikClone.h"
#include "game/actors/PlayerController.h"

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <string>

namespace game {

class Marvik : public PlayerController {
public:
    static constexpr const char* TYPE_NAME = "Marvik";
    static constexpr const char* STATE_CLONE = "Clone";
    static constexpr const char* SOUND_CLONE = "clone-pop";
    static constexpr const char* ALIVE_CLONE_DEAD_MARVIK = "ALIVE_CLONE_DEAD_MARVIK";
    // The push the clone gets forward as it appears.
    static constexpr float CLONE_IMPULSE = 5;

    // The clone's template path.
    std::string marvikClonePref;
    float reloadTime = 1;
    float cloneDist = 0.6f;

    template <class B> static void Describe(B& t) {
        PlayerController::Describe(t);
        t.Field("marvikClonePref", &Marvik::marvikClonePref);
        t.Field("reloadTime", &Marvik::reloadTime);
        t.Field("cloneDist", &Marvik::cloneDist);
        t.Op("OnClone", &Marvik::OnClone);
    }

    // From the "Clone" clip: the clone appears. Once per press that asked for it, however often the clip
    // repeats or the event is called.
    void OnClone();

    // The clone in the level; none once it has blown up.
    MarvikClone* Clone() const;
    bool IsReady() const { return isReady; }
    float TimeToShoot() const { return timeToShoot; }

protected:
    void Start() override;
    void Update() override;

private:
    void OnMarvikDie();

    eng::Handle<MarvikClone> clone;
    std::shared_ptr<const eng::Template> clonePref;
    float timeToShoot = 0;
    bool isReady = false;
    std::int32_t cloneFacing = 0;
    eng::Vec2 cloneScale{0, 0};
    // A press asked for a clone and the clip has not made it yet.
    bool clonePending = false;
    // The on-screen fire button was held the frame before.
    bool fireHeld = false;
};

} // namespace game
