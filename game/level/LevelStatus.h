#pragma once
// What a headless run reports of the level in play, in the status line: which level, whether it was
// completed or the character died, medals, deaths, time, the character, where it stands and the music.
// Playthrough scripts stop on "completed" and "dead" and check the rest.

namespace game {

// Adds "level", "completed", "dead", "medals", "deaths", "time", "character", "pos" and "music", in that
// order.
void AddLevelStatusFields();

} // namespace game
