#pragma once
// A playable character's hit points: after a hit that does not kill, every hit is ignored for
// Data::DamageInvulnerabilityTime seconds of game time. The character controller advances the countdown once
// a frame; a paused game holds it. An invulnerability set with no time (Drubek asleep) lasts until cleared.
#include "game/actors/Destroyable.h"

#include "engine/core/Delegate.h"

namespace game {

struct PlayerSO;

using InvulnerabilityUpdateDel = eng::MulticastDel<bool>;

class Player : public Destroyable {
public:
    explicit Player(const PlayerSO& playerSO);

    // Told true when invulnerability starts and false when it ends.
    InvulnerabilityUpdateDel InvulnerabilityUpdate;

    void Hit(std::int32_t damage) override;
    // The countdown, once a frame in scaled time.
    void Update(float deltaTime);
    // `time` 0 or less: no end until it is set false again.
    void SetIvulnerability(bool value, float time);

private:
    bool Invulnerability() const { return invulnerability; }
    void SetInvulnerability(bool value);
    void EndInvulnerability();

    bool invulnerability = false;
    float invTime = 0;
};

} // namespace game
