/*
 * Renders an Effect to mono samples. RenderEffect sizes one buffer for the longest layer plus the
 * echo's tail, RenderLayer adds each layer into it sample by sample, and echo, level and fade-out
 * then run over the whole mix in that order. Pitch, duty and envelope are plain functions of the
 * time since the layer's start, while the oscillator and filters are created anew for each layer.
 */
#include "tools/sound/EffectSynth.h"

#include "tools/sound/Mixdown.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hogsound {

namespace {

// A click-free minimum for "attack 0": half a millisecond still reads as instant.
constexpr double MIN_ATTACK = 0.0005;
// Samples between two cutoff updates. Sample 0 is one of them, so a filter has its cutoff before
// it first processes anything.
constexpr int FILTER_UPDATE = 16;

// With punch 1 the level climbs to 2 in the attack, is 1.5 halfway through the sustain and 1 at
// its end, then decays to 0. A sustain or decay of 0 fails its comparison, so neither is divided
// by.
double Envelope(const EffectLayer& layer, double t) {
    double attack = std::max(layer.attack, MIN_ATTACK);
    // The attack rises to the punched level, so a punch never jumps.
    if (t < attack) return (1.0 + layer.punch) * t / attack;
    t -= attack;
    if (t < layer.sustain) return 1.0 + layer.punch * (1.0 - t / layer.sustain);
    t -= layer.sustain;
    if (t < layer.decay) return std::pow(1.0 - t / layer.decay, layer.decayCurve);
    return 0.0;
}

// Semitones above the start frequency, from the jumps and the arpeggio, at time t of the pitch program.
double StepOffset(const EffectLayer& layer, double t) {
    double semitones = 0.0;
    // Jumps add up: +4 at 0.1 s and +3 at 0.2 s give +7 from 0.2 s on.
    for (const PitchJump& jump : layer.jumps)
        if (t >= jump.time) semitones += jump.semitones;
    if (!layer.arpeggio.empty()) {
        // With a step of 0.05 s and three notes, t = 0.17 gives 3 % 3 = 0, the first note again.
        size_t index = static_cast<size_t>(t / layer.arpeggioStep) % layer.arpeggio.size();
        semitones += layer.arpeggio[index];
    }
    return semitones;
}

double LayerFrequency(const EffectLayer& layer, double t) {
    // A repeat restarts the slide, jumps and arpeggio; the vibrato below uses t and runs on
    // unbroken.
    double program = layer.repeat > 0.0 ? std::fmod(t, layer.repeat) : t;
    // The slide's rate summed over time, in octaves: a slide of 2 without acceleration takes 440
    // Hz to 880 Hz in half a second.
    double octaves = layer.slide * program + 0.5 * layer.slideAccel * program * program;
    double vibrato = layer.vibratoDepth * std::sin(2.0 * std::numbers::pi * layer.vibratoRate * t);
    double semitones = StepOffset(layer, program) + vibrato;
    double frequency = layer.frequency * std::exp2(octaves + semitones / 12.0);
    return std::clamp(frequency, layer.minFrequency, layer.maxFrequency);
}

double LayerDuty(const EffectLayer& layer, double t) {
    double program = layer.repeat > 0.0 ? std::fmod(t, layer.repeat) : t;
    return std::clamp(layer.duty + layer.dutySweep * program, 0.01, 0.99);
}

void UpdateFilter(Filter& filter, const FilterSetting& setting, double t) {
    filter.SetCutoff(setting.cutoff * std::exp2(setting.sweep * t), setting.resonance);
}

void RenderLayer(const EffectLayer& layer, uint64_t seed, std::vector<float>& out) {
    Oscillator oscillator(layer.wave, seed);
    Filter lowpass(FilterMode::LowPass);
    Filter highpass(FilterMode::HighPass);
    size_t start = static_cast<size_t>(std::llround(layer.delay * SAMPLE_RATE));
    size_t frames = static_cast<size_t>(std::llround((layer.Length() - layer.delay) * SAMPLE_RATE));
    // Start and length are rounded separately and can together pass the buffer's end by a sample,
    // hence the second condition.
    for (size_t i = 0; i < frames && start + i < out.size(); ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        double value = oscillator.Next(LayerFrequency(layer, t), LayerDuty(layer, t));
        if (i % FILTER_UPDATE == 0) {
            if (layer.lowpass.Enabled()) UpdateFilter(lowpass, layer.lowpass, t);
            if (layer.highpass.Enabled()) UpdateFilter(highpass, layer.highpass, t);
        }
        if (layer.lowpass.Enabled()) value = lowpass.Process(value);
        if (layer.highpass.Enabled()) value = highpass.Process(value);
        // Starts at full level and dips to 1 - tremoloDepth half a cycle later: a depth of 0.4
        // swings between 1 and 0.6.
        double tremolo =
            1.0 - layer.tremoloDepth * 0.5 * (1.0 - std::cos(2.0 * std::numbers::pi * layer.tremoloRate * t));
        out[start + i] += static_cast<float>(value * Envelope(layer, t) * tremolo * layer.volume);
    }
}

void ApplyEcho(std::vector<float>& samples, double delaySeconds, double feedback) {
    size_t delay = static_cast<size_t>(std::llround(delaySeconds * SAMPLE_RATE));
    if (delay == 0 || feedback <= 0.0) return;
    // Runs forward in place, so the sample read already holds earlier echoes. With feedback 0.5 a
    // click of 1 returns as 0.5, 0.25, 0.125 and so on.
    for (size_t i = delay; i < samples.size(); ++i)
        samples[i] += static_cast<float>(samples[i - delay] * feedback);
}

} // namespace

std::vector<float> RenderEffect(const Effect& effect) {
    double length = 0.0;
    for (const EffectLayer& layer : effect.layers)
        length = std::max(length, layer.Length());
    size_t frames = static_cast<size_t>(std::llround(length * SAMPLE_RATE)) +
                    EchoTailFrames(effect.echoDelay, effect.echoFeedback);
    // At least one frame, so the steps below never get an empty buffer.
    std::vector<float> samples(std::max<size_t>(frames, 1), 0.0f);
    // The seed is mixed with the layer's index, so moving a layer changes the seed it gets.
    for (size_t i = 0; i < effect.layers.size(); ++i)
        RenderLayer(effect.layers[i], MixSeed(effect.seed, i), samples);
    ApplyEcho(samples, effect.echoDelay, effect.echoFeedback);
    // Comes after the echo, so volume or normalize applies to the mix with its repeats.
    ApplyLevel(samples, effect.volume, effect.normalize);
    FadeOut(samples, 0.003);
    return samples;
}

} // namespace hogsound
