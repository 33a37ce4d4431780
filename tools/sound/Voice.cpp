/*
 * Renders a scheduled note by adding its samples to a dry mix and an echo send. For each frame an
 * oscillator, optionally joined by a detuned second one and noise, runs at a pitch bent by slide,
 * arpeggio and vibrato, then passes the filters and is scaled by tremolo, envelope and level. An
 * ordinary note follows its envelope and ends after its release. A drone has its rates rounded to
 * whole cycles of the loop, runs for a while before its first mixed frame and holds its sustain
 * level, so CanDrone must admit only sounds that repeat.
 */
#include "tools/sound/Voice.h"

#include "tools/sound/Filter.h"
#include "tools/sound/Random.h"
#include "tools/sound/Waveform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hogsound {

namespace {

// Floors for the envelope's ramps, which also keep the divisions by attack and release away from
// zero. MIN_RELEASE equals the 0.003 in SongTailFrames, which reserves room for it; change both
// together.
constexpr double MIN_ATTACK = 0.001;
constexpr double MIN_RELEASE = 0.003;
constexpr double MIDDLE_C = 261.63;
// Frames between cutoff updates: at 44100 Hz, 16 frames are about 0.36 ms.
constexpr int FILTER_UPDATE = 16;
constexpr double TWO_PI = 2.0 * std::numbers::pi;

size_t Frames(double seconds) {
    return static_cast<size_t>(std::llround(seconds * SAMPLE_RATE));
}

double HeldLevel(const Instrument& instrument, double t) {
    double attack = std::max(instrument.attack, MIN_ATTACK);
    if (t < attack) return instrument.powerFades ? std::sin(0.5 * std::numbers::pi * t / attack) : t / attack;
    t -= attack;
    if (t < instrument.decay) {
        double fall = 1.0 - t / instrument.decay;
        // The decay is a squared curve, quick at first. With sustain 0.5 and half the decay gone,
        // fall is 0.5 and the level 0.5 + 0.5 * 0.25 = 0.625. A decay of 0 skips this branch and
        // its division.
        return instrument.sustain + (1.0 - instrument.sustain) * fall * fall;
    }
    return instrument.sustain;
}

// The release starts from the level reached at the gate, so a note let go during its attack does
// not jump. Halfway through a plain release, a quarter of that level is left.
double EnvelopeLevel(const Instrument& instrument, double t, double gate) {
    if (t < gate) return HeldLevel(instrument, t);
    double release = std::max(instrument.release, MIN_RELEASE);
    double done = std::min(1.0, (t - gate) / release);
    // Equal-power fades keep a texture's loudness steady where one note fades out as the next fades in,
    // as a held drone does at a loop's seam.
    if (instrument.powerFades) return HeldLevel(instrument, gate) * std::cos(0.5 * std::numbers::pi * done);
    double fall = 1.0 - done;
    return HeldLevel(instrument, gate) * fall * fall;
}

// The rates a voice runs at. A drone's are nudged to whole cycles per loop, so that its end joins its start.
struct VoiceRates {
    double frequency = 0.0;
    double second = 0.0; // the detuned oscillator
    double vibrato = 0.0;
    double tremolo = 0.0;
    double filterLfo = 0.0;
};

// Over a 2 second loop, 5.3 Hz makes 10.6 cycles, which round to 11 and give 5.5 Hz. A slow rate
// gets at least one cycle, while a rate of 0 stays 0.
double WholeCycles(double rate, double seconds) {
    if (rate <= 0.0) return rate;
    return std::max(1.0, std::round(rate * seconds)) / seconds;
}

double MeanVibratoStretch(double depth) {
    constexpr int POINTS = 1024;
    double sum = 0.0;
    for (int i = 0; i < POINTS; ++i)
        sum += std::exp2(depth * std::sin(TWO_PI * i / POINTS) / 12.0);
    return sum / POINTS;
}

VoiceRates RatesFor(const Instrument& instrument, const Voice& voice, size_t loopFrames) {
    VoiceRates rates{voice.frequency, voice.frequency * std::exp2(instrument.detune / 1200.0),
                     instrument.vibratoRate, instrument.tremoloRate, instrument.filterLfoRate};
    if (!voice.drone) return rates;
    double seconds = static_cast<double>(loopFrames) / SAMPLE_RATE;
    // Vibrato bends the pitch up further than down, so the oscillator's cycles per loop depend on its mean.
    double stretch = MeanVibratoStretch(instrument.vibratoDepth);
    // Rounding is done on the mean frequency, stretch included, and the stretch is then divided
    // out, because the vibrato brings it in again while playing.
    return {WholeCycles(rates.frequency * stretch, seconds) / stretch,
            WholeCycles(rates.second * stretch, seconds) / stretch, WholeCycles(rates.vibrato, seconds),
            WholeCycles(rates.tremolo, seconds), WholeCycles(rates.filterLfo, seconds)};
}

double PitchOffset(const Instrument& instrument, const VoiceRates& rates, double t, bool drone) {
    double semitones = 0.0;
    if (!instrument.arpeggio.empty()) {
        size_t index = static_cast<size_t>(t / instrument.arpeggioStep) % instrument.arpeggio.size();
        semitones += instrument.arpeggio[index];
    }
    // A drone skips the delay and the growth, which would make its start differ from its end.
    if (instrument.vibratoDepth > 0.0 && (drone || t > instrument.vibratoDelay)) {
        // The vibrato grows in over a quarter second, as a singer's does.
        double grow = drone ? 1.0 : std::min(1.0, (t - instrument.vibratoDelay) / 0.25);
        semitones += grow * instrument.vibratoDepth * std::sin(TWO_PI * rates.vibrato * t);
    }
    return semitones;
}

struct VoiceFilters {
    Filter lowpass{FilterMode::LowPass};
    Filter highpass{FilterMode::HighPass};
    Filter bandpass{FilterMode::BandPass};

    void Update(const Instrument& instrument, double lfoRate, double keyFactor, double t) {
        double lfo = instrument.filterLfoDepth * std::sin(TWO_PI * lfoRate * t);
        // Sweep and LFO count in octaves: 1000 Hz with a sweep of -1 falls to 250 Hz after 2
        // seconds, before the LFO and key tracking.
        auto set = [&](Filter& filter, const FilterSetting& setting) {
            if (setting.Enabled())
                filter.SetCutoff(setting.cutoff * keyFactor * std::exp2(setting.sweep * t + lfo),
                                 setting.resonance);
        };
        set(lowpass, instrument.lowpass);
        set(highpass, instrument.highpass);
        set(bandpass, instrument.bandpass);
    }

    double Process(const Instrument& instrument, double value) {
        if (instrument.lowpass.Enabled()) value = lowpass.Process(value);
        if (instrument.highpass.Enabled()) value = highpass.Process(value);
        if (instrument.bandpass.Enabled()) value = bandpass.Process(value);
        return value;
    }
};

// Equal-power panning, scaled so that a centred voice plays at full level on both sides.
void PanGains(double pan, double& left, double& right) {
    double angle = (pan + 1.0) * std::numbers::pi / 4.0;
    left = std::cos(angle) * std::numbers::sqrt2;
    right = std::sin(angle) * std::numbers::sqrt2;
}

} // namespace

// Noise does not repeat, and slide, arpeggio and filter sweeps change with time, so they rule a
// drone out. Vibrato, tremolo and the filter LFO may stay, because RatesFor fits them to the loop.
bool CanDrone(const Instrument& instrument) {
    bool periodic = instrument.wave != Waveform::Noise && instrument.noise <= 0.0;
    bool steady = instrument.sustain > 0.0 && instrument.slide == 0.0 && instrument.arpeggio.empty() &&
                  instrument.lowpass.sweep == 0.0 && instrument.highpass.sweep == 0.0 &&
                  instrument.bandpass.sweep == 0.0;
    return periodic && steady;
}

size_t VoiceLength(const Instrument& instrument, const Voice& voice) {
    size_t length = voice.gate + Frames(std::max(instrument.release, MIN_RELEASE));
    // With no sustain the note is silent once its decay is over, however long the key is held.
    if (instrument.sustain <= 0.0)
        length = std::min(length, Frames(std::max(instrument.attack, MIN_ATTACK) + instrument.decay));
    return length;
}

void RenderVoice(const Song& song, const Voice& voice, StereoSamples& dry, StereoSamples& echoSend) {
    const Channel& channel = song.channels[voice.channel];
    const Instrument& instrument = song.instruments[channel.instrument];
    size_t loopFrames = song.StepFrame(song.TotalSteps());
    VoiceRates rates = RatesFor(instrument, voice, loopFrames);
    Oscillator main(instrument.wave, voice.seed);
    Oscillator second(instrument.wave, voice.seed ^ 0x5bd1e995u, 0.37);
    Random white(voice.seed + 1);
    VoiceFilters filters;
    // With keytrack 0 the factor is 1; with 1 the cutoff doubles for each octave above middle C.
    double keyFactor = std::pow(voice.frequency / MIDDLE_C, instrument.keytrack);
    double gate = static_cast<double>(voice.gate) / SAMPLE_RATE;
    double gainLeft = 0.0;
    double gainRight = 0.0;
    PanGains(channel.pan, gainLeft, gainRight);
    double level = instrument.volume * channel.volume;

    // A drone runs a while before the loop starts, so its filters have settled into the cycle it repeats.
    size_t preroll = voice.drone ? Frames(0.5) : 0;
    size_t length = voice.drone ? loopFrames : VoiceLength(instrument, voice);
    // Clips the voice to the buffer. The inner min keeps the unsigned subtraction from wrapping
    // when the voice starts past the end, giving length 0.
    length = std::min(length, dry.Frames() - std::min(dry.Frames(), voice.start));
    for (size_t i = 0; i < preroll + length; ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        double pitch =
            std::exp2(instrument.slide * t + PitchOffset(instrument, rates, t, voice.drone) / 12.0);
        bool fixedNoise = instrument.wave == Waveform::Noise && instrument.noiseRate > 0.0;
        double value =
            main.Next(fixedNoise ? instrument.noiseRate : rates.frequency * pitch, instrument.duty);
        if (instrument.detune > 0.0)
            value = 0.5 * (value + second.Next(fixedNoise ? instrument.noiseRate : rates.second * pitch,
                                               instrument.duty));
        if (instrument.noise > 0.0)
            value = value * (1.0 - instrument.noise) + white.Signed() * instrument.noise;
        if (i % FILTER_UPDATE == 0) filters.Update(instrument, rates.filterLfo, keyFactor, t);
        value = filters.Process(instrument, value);
        // Preroll frames run the oscillators and filters without being mixed, so this test must
        // stay after Process.
        if (i < preroll) continue;
        // Tremolo only lowers the level: a depth of 0.4 swings it between 1 and 0.6.
        double tremolo = 1.0 - instrument.tremoloDepth * 0.5 * (1.0 - std::cos(TWO_PI * rates.tremolo * t));
        double envelope = voice.drone ? instrument.sustain : EnvelopeLevel(instrument, t, gate);
        double out = value * envelope * tremolo * level;
        size_t frame = voice.start + i - preroll;
        dry.left[frame] += static_cast<float>(out * gainLeft);
        dry.right[frame] += static_cast<float>(out * gainRight);
        if (channel.echo > 0.0) {
            echoSend.left[frame] += static_cast<float>(out * gainLeft * channel.echo);
            echoSend.right[frame] += static_cast<float>(out * gainRight * channel.echo);
        }
    }
}

} // namespace hogsound
