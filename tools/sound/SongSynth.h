#pragma once
// Turns a song into stereo samples. A looping song comes out exactly as long as its steps, with the notes and
// echoes that ring past the end folded back onto the start, so the loop point cannot be heard.

#include "tools/sound/Song.h"
#include "tools/sound/StereoSamples.h"

namespace hogsound {

StereoSamples RenderSong(const Song& song);

// The frames added after the last step of a song that does not loop: the longest release plus the echo.
size_t SongTailFrames(const Song& song);

} // namespace hogsound
