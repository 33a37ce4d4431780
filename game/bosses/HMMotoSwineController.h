#pragma once
// The biker traffic of the HerMajor fight: every motoSwineInterval seconds, if none of its creators is busy,
// one chosen at random announces a biker; so there is never more than one on its way. Once its boss is dead
// no new biker is announced (one already on its way drives on).
#include "game/bosses/HMMotoSwineCreator.h"
#include "game/bosses/HerMajor.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

#include <vector>

namespace game {

class HMMotoSwineController : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "HMMotoSwineController";

    std::vector<eng::Handle<HMMotoSwineCreator>> hMMotoSwineCreators;
    float motoSwineInterval = 2;
    // Optional: with it set, the traffic stops when he dies.
    eng::Handle<HerMajor> boss;

    static void Describe(eng::TypeBuilder<HMMotoSwineController>& t) {
        t.Field("hMMotoSwineCreators", &HMMotoSwineController::hMMotoSwineCreators)
            .Field("motoSwineInterval", &HMMotoSwineController::motoSwineInterval)
            .Field("boss", &HMMotoSwineController::boss);
    }

    float MotoSwineTime() const { return motoSwineTime; }

protected:
    void Start() override;
    void Update() override;

private:
    bool BossIsDead() const;
    void Pick();

    float motoSwineTime = 0;
    bool hasBoss = false;
};

} // namespace game
