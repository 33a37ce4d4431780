#pragma once
// A sound effect as a .sfx file describes it: layers of simple voices, each with its own pitch program,
// envelope and filters, mixed into one mono clip.

#include "tools/sound/Filter.h"
#include "tools/sound/Waveform.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace hogsound {

struct PitchJump {
    double time = 0.0;      // seconds into the pitch program
    double semitones = 0.0; // added to the pitch from then on
};

struct EffectLayer {
    Waveform wave = Waveform::Square;
    double duty = 0.5;
    double dutySweep = 0.0; // per second

    double frequency = 440.0;
    double minFrequency = 20.0;
    double maxFrequency = 20000.0;
    double slide = 0.0;        // octaves per second
    double slideAccel = 0.0;   // octaves per second, per second
    double vibratoDepth = 0.0; // semitones
    double vibratoRate = 0.0;  // Hz
    std::vector<PitchJump> jumps;
    double arpeggioStep = 0.0;    // seconds per arpeggio note
    std::vector<double> arpeggio; // semitone offsets, cycled
    double repeat = 0.0;          // seconds after which the pitch program starts again (0 = never)

    double delay = 0.0; // the layer starts this late
    double attack = 0.0;
    double sustain = 0.1;
    double punch = 0.0; // extra level at the start of the sustain, fading to 1
    double decay = 0.2;
    double decayCurve = 1.0; // 1 = straight line, higher = falls faster at first
    double volume = 1.0;
    double tremoloDepth = 0.0; // 0..1: how far the level dips
    double tremoloRate = 0.0;  // Hz

    FilterSetting lowpass;
    FilterSetting highpass;

    double Length() const { return delay + attack + sustain + decay; }
};

struct Effect {
    uint64_t seed = 1;
    double volume = 1.0;
    std::optional<double> normalize; // peak to scale the whole clip to, instead of a fixed volume
    double echoDelay = 0.0;          // seconds
    double echoFeedback = 0.0;
    std::vector<EffectLayer> layers;
};

} // namespace hogsound
