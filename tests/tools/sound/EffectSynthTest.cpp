// What an effect file asks for is what comes out: pitch, level, envelope, pitch program, filters, echo.
#include "ClipProbe.h"

#include "tools/sound/EffectParser.h"
#include "tools/sound/EffectSynth.h"
#include "tools/sound/SoundCompiler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace {

// Builds effect descriptions as text inside each test, renders them and measures the float samples
// against figures worked out by hand. The first test takes the longer road through BuildEffectWav
// and reads the finished WAV back with probe::ReadWav; the others go through Render and look at
// the samples directly. At turns seconds into sample indices for every measuring window, so the
// windows hold only while RATE equals the rate the synth renders at.
constexpr int RATE = 44100;

std::vector<float> Render(const std::string& text) {
    return hogsound::RenderEffect(hogsound::ParseEffect(text, "t.sfx"));
}

// Drops the fraction, so 0.005 s (220.5 samples) becomes 220.
size_t At(double seconds) {
    return static_cast<size_t>(seconds * RATE);
}

// The text opens its own layer, so lines appended after it belong to that layer, while lines that
// concern the whole effect must be put in front. With decay 0 the clip ends with the sustain,
// which makes its length exactly the given seconds.
std::string Sine(double frequency, double seconds) {
    return "layer\nwave sine\nfreq " + std::to_string(frequency) + "\nsustain " + std::to_string(seconds) +
           "\ndecay 0\n";
}

TEST(EffectSynth, SineComesOutAtItsFrequencyAndLevelInA16BitMonoWav) {
    struct Case {
        double frequency;
        double volume;
    };
    for (Case c : {Case{220.0, 0.5}, Case{1000.0, 0.8}, Case{3520.0, 0.25}}) {
        SCOPED_TRACE(c.frequency);
        std::ostringstream warnings;
        auto bytes = hogsound::BuildEffectWav(
            "volume " + std::to_string(c.volume) + "\n" + Sine(c.frequency, 0.5), "sine.sfx", warnings);
        probe::WavClip clip = probe::ReadWav(bytes);
        ASSERT_EQ(clip.channels, 1);
        EXPECT_EQ(clip.sampleRate, 44100);
        EXPECT_EQ(clip.bitsPerSample, 16);
        EXPECT_EQ(clip.samples.size(), At(0.5));
        EXPECT_NEAR(probe::ZeroCrossingFrequency(clip.samples, At(0.05), At(0.45), RATE), c.frequency,
                    c.frequency * 0.003);
        // A sine's RMS is its amplitude over the square root of two, so volume 0.8 should read
        // about 0.566.
        EXPECT_NEAR(probe::Rms(clip.samples, At(0.05), At(0.45)), c.volume / std::sqrt(2.0), 0.01 * c.volume);
    }
}

TEST(EffectSynth, SquareDutyShapesThePulseWithoutShiftingItsCentre) {
    for (double duty : {0.125, 0.25, 0.5, 0.75}) {
        SCOPED_TRACE(duty);
        // 110.25 Hz gives exactly 400 samples per cycle, so a duty of 0.125 is 50 high samples and
        // no edge falls between two samples.
        auto samples = Render("layer\nwave square\nfreq 110.25\nduty " + std::to_string(duty) +
                              "\nsustain 0.5\ndecay 0\n");
        double sum = 0.0;
        size_t high = 0;
        size_t first = At(0.1);
        size_t last = At(0.4);
        for (size_t i = first; i < last; ++i)
            sum += samples[i];
        double mean = sum / static_cast<double>(last - first);
        // Counts against the mean, not zero, because the two levels are not symmetrical: for duty
        // 0.125 to average zero, the high level must lie seven times as far out as the low one.
        for (size_t i = first; i < last; ++i)
            high += samples[i] > mean ? 1 : 0;
        EXPECT_NEAR(mean, 0.0, 0.01);
        EXPECT_NEAR(static_cast<double>(high) / static_cast<double>(last - first), duty, 0.01);
    }
}

TEST(EffectSynth, EnvelopeRisesHoldsWithPunchAndFalls) {
    auto samples = Render("layer\nwave sine\nfreq 1000\nattack 0.1\nsustain 0.1\npunch 0.5\ndecay 0.1\n");
    ASSERT_EQ(samples.size(), At(0.3));
    // Ten milliseconds hold ten whole cycles at 1000 Hz, so the RMS times root two gives the
    // amplitude at that moment.
    auto level = [&](double at) {
        return probe::Rms(samples, At(at - 0.005), At(at + 0.005)) * std::sqrt(2.0);
    };
    EXPECT_NEAR(level(0.05), 0.75, 0.03);  // half way up the attack, which rises to the punch
    // The punch shrinks in a straight line over the sustain: 5 % in leaves 1 + 0.5 * 0.95 = 1.475,
    // and 95 % in leaves 1.025. Rendered floats must be free to pass 1.0 for this to hold.
    EXPECT_NEAR(level(0.105), 1.47, 0.04); // the punch at the start of the sustain
    EXPECT_NEAR(level(0.195), 1.03, 0.04); // punch faded out
    EXPECT_NEAR(level(0.25), 0.5, 0.03);   // half way down a straight decay
}

TEST(EffectSynth, TremoloDipsTheLevelAtItsRate) {
    auto samples = Render(Sine(2000, 1.0) + "tremolo 0.8 4\n");
    auto level = [&](double at) {
        return probe::Rms(samples, At(at - 0.004), At(at + 0.004)) * std::sqrt(2.0);
    };
    // At 4 Hz a cycle lasts 0.25 s and starts at full level; the dips fall half a cycle later,
    // where a depth of 0.8 leaves 0.2.
    for (double peak : {0.25, 0.5, 0.75})
        EXPECT_NEAR(level(peak), 1.0, 0.03) << peak;
    for (double dip : {0.125, 0.375, 0.625})
        EXPECT_NEAR(level(dip), 0.2, 0.03) << dip;
}

TEST(EffectSynth, PitchProgramsMoveThePitch) {
    struct Case {
        const char* program;
        double ratio; // frequency around 0.8 s over frequency around 0.2 s
    };
    // Slides count in octaves per second and jumps in semitones that add up: 7 and then -19 make
    // -12, half the frequency.
    const Case cases[] = {
        {"slide -1", std::exp2(-0.6)},
        {"slide 0.5\nslide_accel 1", std::exp2(0.5 * 0.6 + 0.5 * (0.64 - 0.04))},
        {"jump 0.5 12", 2.0},
        {"jump 0.4 7\njump 0.6 -19", 0.5},
        {"arpeggio 0.5 0 7", std::exp2(7.0 / 12.0)},
        {"repeat 0.6\nslide 1", 1.0}, // 0.8 s is 0.2 s into the second round
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        auto samples =
            Render("layer\nwave sine\nfreq 800\nsustain 1\ndecay 0\n" + std::string(c.program) + "\n");
        double early = probe::ZeroCrossingFrequency(samples, At(0.15), At(0.25), RATE);
        double late = probe::ZeroCrossingFrequency(samples, At(0.75), At(0.85), RATE);
        EXPECT_NEAR(late / early, c.ratio, c.ratio * 0.02);
    }
}

TEST(EffectSynth, FiltersPassTheirBandAndCutTheOther) {
    struct Case {
        double frequency;
        const char* filter;
        double minGain;
        double maxGain;
    };
    const Case cases[] = {
        {100.0, "lowpass 1000", 0.95, 1.02},
        {8000.0, "lowpass 1000", 0.0, 0.03},
        {8000.0, "highpass 1000", 0.95, 1.02},
        {100.0, "highpass 1000", 0.0, 0.03},
        // The cutoff falls six octaves a second: a tone it passed at first is cut once it has swept below.
        {2000.0, "lowpass 8000 sweep -6", 0.0, 0.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        // Measures late, once the sweep has done its work: at 0.8 s its cutoff is 8000 * 2^-4.8,
        // about 287 Hz. Dividing by the unfiltered tone leaves only the filter's gain.
        double dry = probe::Rms(Render(Sine(c.frequency, 1.0)), At(0.8), At(0.95));
        double wet = probe::Rms(Render(Sine(c.frequency, 1.0) + c.filter + "\n"), At(0.8), At(0.95));
        EXPECT_GE(wet / dry, c.minGain);
        EXPECT_LE(wet / dry, c.maxGain);
    }
}

TEST(EffectSynth, LayersMixAtTheirDelayAndEchoRepeatsQuieter) {
    // At half strength per repeat, the sixth echo is still 1.6 % and the seventh 0.8 %, hence
    // seven delays of tail after the 0.2 s of layers.
    auto samples = Render("echo 0.3 0.5\n" + Sine(500, 0.1) +
                          "layer\nwave sine\nfreq 2000\ndelay 0.15\nsustain 0.05\n"
                          "decay 0\nvolume 0.5\n");
    // Longest layer 0.2 s, then the echo's repeats until they fall below 1 %.
    EXPECT_EQ(samples.size(), At(0.2) + 7 * At(0.3));
    EXPECT_NEAR(probe::ZeroCrossingFrequency(samples, At(0.01), At(0.09), RATE), 500.0, 2.0);
    EXPECT_LT(probe::Rms(samples, At(0.11), At(0.145)), 0.001); // between the layers
    EXPECT_NEAR(probe::ZeroCrossingFrequency(samples, At(0.16), At(0.19), RATE), 2000.0, 10.0);
    double first = probe::Rms(samples, At(0.01), At(0.09));
    // This is the window of the first measurement moved on by the 0.3 s delay; the second layer's
    // echo does not begin until 0.45 s.
    double echo = probe::Rms(samples, At(0.31), At(0.39));
    EXPECT_NEAR(echo / first, 0.5, 0.02);
}

TEST(EffectSynth, NormalizeScalesThePeakWhateverTheLayers) {
    // Volumes 3 and 2 could together reach nearly 5, so the result must be scaled down, not just
    // left alone.
    auto samples = Render("normalize 0.7\n" + Sine(300, 0.2) + "volume 3\n" + Sine(450, 0.2) + "volume 2\n");
    double peak = 0.0;
    for (float s : samples)
        peak = std::max(peak, static_cast<double>(std::abs(s)));
    EXPECT_NEAR(peak, 0.7, 1e-5);
}

} // namespace
