#pragma once
// What the actors need to know of the level they play in, without reaching up to it: whether the attempt
// has ended. The level controller implements it and registers itself in the run's ActorState.

namespace game {

class ILevelProgress {
public:
    virtual ~ILevelProgress() = default;
    // Completed, or the character has died.
    virtual bool HasEnded() const = 0;
};

} // namespace game
