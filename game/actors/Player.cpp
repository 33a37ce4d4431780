#include "game/actors/Player.h"

#include "game/actors/ActorTime.h"

#include "game/core/Data.h"
#include "game/core/PlayerSO.h"

#include "engine/core/Time.h"

namespace game {

Player::Player(const PlayerSO& playerSO) : Destroyable(playerSO.hp) {}

void Player::Hit(std::int32_t damage) {
    if (Invulnerability()) return;
    Destroyable::Hit(damage);
    // A fatal hit starts nothing: the dead need no protection, and the display would blink a corpse.
    if (!IsAlive()) return;
    SetInvulnerability(true);
    invTime = Data::DamageInvulnerabilityTime;
}

void Player::Update(float deltaTime) {
    if (!invulnerability || invTime <= 0) return;
    invTime -= deltaTime;
    if (ActorTime::IsOver(invTime)) EndInvulnerability();
}

void Player::SetIvulnerability(bool value, float time) {
    SetInvulnerability(value);
    invTime = time;
}

void Player::SetInvulnerability(bool value) {
    invulnerability = value;
    InvulnerabilityUpdate(value);
}

void Player::EndInvulnerability() {
    invTime = 0;
    SetInvulnerability(false);
}

} // namespace game
