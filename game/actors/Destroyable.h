#pragma once
// The hit points of anything that can be hurt. Attackers never call it directly: they go through the
// target's IDamageListener, which decides whether a hit counts and then applies it here.
//
// Alive from creation until Die(), which happens once; hit points are not clamped on a hit, so an overkill
// reads below zero until the death sets them to 0. Healing never revives.
#include "game/actors/IUIHPBar.h"

#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"

#include <cstdint>

namespace game {

using OnDieDel = eng::MulticastDel<>;

class Destroyable {
public:
    explicit Destroyable(std::int32_t maxHp) : hp(maxHp), maxHP(maxHp) {}
    virtual ~Destroyable() = default;
    Destroyable(const Destroyable&) = delete;
    Destroyable& operator=(const Destroyable&) = delete;

    // Called once, when the actor dies.
    OnDieDel OnDie;

    std::int32_t HP() const { return hp; }
    std::int32_t MaxHP() const { return maxHP; }
    bool IsAlive() const { return isAlive; }
    bool IsMaxHP() const { return hp == maxHP; }

    virtual void Hit(std::int32_t damage);
    // Adds hit points up to the maximum; also on a dead actor, which stays dead.
    virtual void Heal(std::int32_t heal);
    virtual void Die();

    // A full heal to the new maximum (an upgrade bought in the shop).
    void SetMaxHP(std::int32_t value);

    // The display is told the fraction at once and after every change.
    IUIHPBar* UIHPBar() const { return uiHPBar.Get(); }
    void SetUIHPBar(eng::Handle<IUIHPBar> bar);
    void UpdateUIHP();

private:
    std::int32_t hp;
    std::int32_t maxHP;
    bool isAlive = true;
    eng::Handle<IUIHPBar> uiHPBar;
};

} // namespace game
