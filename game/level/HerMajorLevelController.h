#pragma once
// The HerMajor fight: a boss level whose display shows HerMajor's icon.

#include "game/level/BossLevelController.h"

namespace game {

class HerMajorLevelController : public BossLevelController {
public:
    static constexpr int HER_MAJOR_ICON = 0;

    static void Describe(eng::TypeBuilder<HerMajorLevelController>& t) { DescribeBase(t); }

protected:
    void StartLevel() override;
};

} // namespace game
