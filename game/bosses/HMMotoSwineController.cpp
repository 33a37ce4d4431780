/*
 * Runs a repeating countdown that, each time it expires with the boss not dead, asks one random
 * idle creator to announce a biker. The creators' own busy flags hold the state, so a single busy
 * one blocks the whole round.
 */
#include "game/bosses/HMMotoSwineController.h"

#include "game/bosses/HMMotoSwineCreator.h"
#include "game/bosses/HerMajor.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace game {

void HMMotoSwineController::Start() {
    // Update takes zero or less as stopped, so the floor keeps an interval of 0 running.
    motoSwineTime = std::max(motoSwineInterval, 0.01f);
    // Remembered now because an empty handle later could mean either no boss was set or he is
    // gone.
    hasBoss = static_cast<bool>(boss);
}

bool HMMotoSwineController::BossIsDead() const {
    const HerMajor* b = boss.Get();
    // A boss there at the start and gone since counts as dead too.
    return hasBoss && (!b || !b->IsAlive());
}

void HMMotoSwineController::Update() {
    if (motoSwineTime <= 0) return;
    motoSwineTime -= eng::Time::deltaTime(services());
    if (motoSwineTime > 0) return;
    if (!BossIsDead()) Pick();
    motoSwineTime = std::max(motoSwineInterval, 0.01f);
}

void HMMotoSwineController::Pick() {
    std::vector<HMMotoSwineCreator*> free;
    for (const eng::Handle<HMMotoSwineCreator>& h : hMMotoSwineCreators) {
        HMMotoSwineCreator* c = h.Get();
        if (!c) continue;
        if (c->IsActive()) return; // one on its way already
        free.push_back(c);
    }
    if (free.empty()) return;
    // The clamp below keeps the index valid even if Range returned its upper bound: with 3 free
    // creators, 3 becomes 2.
    const int i = eng::Random::Play().Range(0, static_cast<int>(free.size()));
    free[static_cast<std::size_t>(std::min(i, static_cast<int>(free.size()) - 1))]->Activate();
}

} // namespace game
