#pragma once
// A piece of music as a .song file describes it: instruments, channels that play them, patterns of steps and
// the order in which the patterns play.

#include "tools/sound/Filter.h"
#include "tools/sound/Waveform.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hogsound {

struct Instrument {
    std::string name;
    Waveform wave = Waveform::Square;
    double duty = 0.5;
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7; // level held while the note is down
    double release = 0.1;
    bool powerFades = false; // attack and release on equal-power curves instead of the natural ones
    double volume = 1.0;
    double pitch = 261.63;     // Hz played by an 'x' step
    double noiseRate = 0.0;    // noise wave: fixed rate in Hz instead of following the note (0 = follow)
    double noise = 0.0;        // white noise mixed into any wave, 0..1
    double detune = 0.0;       // cents; a second oscillator this far apart thickens the sound
    int transpose = 0;         // semitones
    double slide = 0.0;        // octaves per second from the note's start (drum thumps fall)
    double vibratoDepth = 0.0; // semitones
    double vibratoRate = 0.0;
    double vibratoDelay = 0.0; // seconds before the vibrato fades in
    double tremoloDepth = 0.0; // 0..1
    double tremoloRate = 0.0;
    double arpeggioStep = 0.0;
    std::vector<double> arpeggio;
    FilterSetting lowpass;
    FilterSetting highpass;
    FilterSetting bandpass;
    double keytrack = 0.0;       // 1 = filter cutoffs move with the note, relative to C4
    double filterLfoRate = 0.0;  // Hz
    double filterLfoDepth = 0.0; // octaves
    double jitter = 0.0;         // random pitch offset per note, up to this many semitones either way
    double chance = 1.0;         // probability that a step's note is played at all
};

struct Channel {
    std::string name;
    size_t instrument = 0;
    double volume = 1.0;
    double pan = 0.0;  // -1 left .. 1 right
    double echo = 0.0; // share sent to the song's echo
};

enum class StepKind { Hold, Release, Play };

struct Step {
    StepKind kind = StepKind::Hold;
    std::vector<int> notes; // MIDI numbers; empty with Play means the instrument's own pitch ('x')
};

struct Pattern {
    std::string name;
    size_t steps = 0;
    std::vector<std::vector<Step>> channels; // indexed like Song::channels; empty = the channel holds
};

struct Song {
    double tempo = 120.0; // beats per minute
    int stepsPerBeat = 4;
    double swing = 0.0; // delay of every second step, as a share of a step
    double volume = 1.0;
    std::optional<double> normalize;
    bool loop = true;
    uint64_t seed = 1;
    double echoSteps = 0.0;
    double echoFeedback = 0.0;
    std::vector<Instrument> instruments;
    std::vector<Channel> channels;
    std::vector<Pattern> patterns;
    std::vector<size_t> order; // indices into patterns

    double StepSeconds() const { return 60.0 / (tempo * stepsPerBeat); }
    size_t TotalSteps() const;
    // The frame at which a step starts (swing not included); the song's loop length is
    // StepFrame(TotalSteps()).
    size_t StepFrame(size_t step) const;
};

} // namespace hogsound
