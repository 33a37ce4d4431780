#pragma once
// From a song's steps to its notes: when each starts, how long it is held, at what pitch.

#include "tools/sound/Song.h"
#include "tools/sound/Voice.h"

#include <vector>

namespace hogsound {

// A new note on a channel releases the notes sounding there; every note still held ends with the song.
// Jitter and chance are drawn from the song's seed, so the same song always plays the same notes.
std::vector<Voice> ScheduleVoices(const Song& song);

} // namespace hogsound
