#pragma once
// One note of one channel, from its start until its release has died away.

#include "tools/sound/Song.h"
#include "tools/sound/StereoSamples.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hogsound {

struct Voice {
    size_t channel = 0;
    double frequency = 0.0;
    size_t start = 0; // frame
    size_t gate = 0;  // frames the note is held before its release
    uint64_t seed = 0;
    // Held from the first frame of a looping song to its last, with a steady periodic sound: it is played
    // as one seamless cycle of the loop instead of fading out at the end and in again at the start.
    bool drone = false;
};

// Whether a note of the instrument, held through a whole looping song, can be played as a seamless cycle:
// a periodic wave whose pitch, filters and level stay put.
bool CanDrone(const Instrument& instrument);

// Frames the voice sounds, release included.
size_t VoiceLength(const Instrument& instrument, const Voice& voice);

// Mixes the voice into the dry signal and into the signal sent to the echo.
void RenderVoice(const Song& song, const Voice& voice, StereoSamples& dry, StereoSamples& echoSend);

} // namespace hogsound
