#pragma once
// The game's run state: what lives for one run of the game and is shared by its scenes (who listens to the
// input, the chosen layout, the last character and dialog, the achievement monitor's counters...). The game's
// assembly owns one and provides it to the world's services; a test makes a fresh one.

namespace game {

struct GameContext {};

} // namespace game
