#pragma once
// Countdowns in the actors run on frame lengths summed in float, which leave a crumb: 90 frames of a 1.5 s
// invulnerability may end a hair above 0. A tenth of a millisecond must not cost a whole frame, so a
// countdown that close to 0 is over.
namespace game {

struct ActorTime {
    static constexpr float CRUMB = 1e-4f;
    static constexpr bool IsOver(float timeLeft) { return timeLeft <= CRUMB; }
};

} // namespace game
