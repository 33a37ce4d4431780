#pragma once
// Ogg Vorbis, the format the game's music and ambience ship in.

#include "tools/sound/StereoSamples.h"

#include <cstdint>
#include <vector>

namespace hogsound {

// A fixed stream serial number: Ogg files normally pick a random one, which would make every build differ.
constexpr int OGG_SERIAL = 0x486f6746;

// Quality is libvorbis' VBR scale, -0.1..1. Samples are clipped to -1..1.
std::vector<uint8_t> EncodeOggVorbis(const StereoSamples& samples, int sampleRate, float quality);

} // namespace hogsound
