#pragma once
// Which character's or boss's icons the display shows. Characters: Marvik 0, Gorvan 1, Drubek 2; bosses:
// HerMajor 0, Brandolf 1, Zemfor 2.

namespace game {

class IUICharIcon {
public:
    virtual ~IUICharIcon() = default;
    virtual void SetIcon(int index) = 0;
};

} // namespace game
