/*
 * Parses .sfx text into an Effect, one line at a time, where a line is a key followed by its
 * values. Lines before the first 'layer' go to ReadEffectKey; later ones are looked up in the
 * LayerKeys table, whose handlers write into the newest layer. 'volume' exists in both places, so
 * its position decides whether it sets the whole effect or one layer. Each number is range-checked
 * as it is read, and CheckLayer tests the rules that span several keys once a layer is complete.
 * The synthesizer relies on these limits.
 */
#include "tools/sound/EffectParser.h"

#include "tools/sound/SourceReader.h"

#include <functional>
#include <map>

namespace hogsound {

namespace {

// Bounds each single time value, and in CheckLayer the whole layer including its delay.
constexpr double MAX_SECONDS = 30.0;
constexpr double MAX_HERTZ = 44100.0;

// Token 0 is the key, so the cutoff is token 1 and the options start at 2. Options maps an
// option's name to the token index that Number reads its value from. An option left out leaves its
// field unchanged.
void ReadFilter(const SourceReader& reader, const SourceLine& line, FilterSetting& filter) {
    if (line.tokens.size() < 2) reader.Fail(line, "'" + line.Key() + "' is missing its cutoff");
    filter.cutoff = reader.Number(line, 1, 10.0, 22050.0);
    auto options = reader.Options(line, 2, {"sweep", "resonance"});
    if (options.count("sweep")) filter.sweep = reader.Number(line, options["sweep"], -20.0, 20.0);
    if (options.count("resonance")) filter.resonance = reader.Number(line, options["resonance"], 0.0, 1.0);
}

using LayerKey = std::function<void(const SourceReader&, const SourceLine&, EffectLayer&)>;

// Builds the handler for a key that sets one time field. The pointer to member picks the field, so
// Seconds(&EffectLayer::delay) makes "delay 0.25" store 0.25 in layer.delay.
LayerKey Seconds(double EffectLayer::*field) {
    return [field](const SourceReader& r, const SourceLine& l, EffectLayer& layer) {
        r.ExpectValues(l, 1, 1);
        layer.*field = r.Number(l, 1, 0.0, MAX_SECONDS);
    };
}

// Like Seconds, but with the key's own range, which the handler keeps a copy of.
LayerKey Value(double EffectLayer::*field, double min, double max) {
    return [field, min, max](const SourceReader& r, const SourceLine& l, EffectLayer& layer) {
        r.ExpectValues(l, 1, 1);
        layer.*field = r.Number(l, 1, min, max);
    };
}

// Built once, on the first call. Keys with a single plain number use Seconds or Value; those with
// options, several values or a name have a handler of their own. A new layer key needs only an
// entry here.
const std::map<std::string, LayerKey>& LayerKeys() {
    static const std::map<std::string, LayerKey> keys = {
        {"wave",
         [](const SourceReader& r, const SourceLine& l, EffectLayer& layer) {
             r.ExpectValues(l, 1, 1);
             auto wave = WaveformFromName(l.tokens[1]);
             // The next line dereferences wave, so this relies on Fail throwing and not returning.
             if (!wave) r.Fail(l, "unknown wave '" + l.tokens[1] + "' (square, saw, triangle, sine, noise)");
             layer.wave = *wave;
         }},
        {"duty",
         [](const SourceReader& r, const SourceLine& l, EffectLayer& layer) {
             layer.duty = r.Number(l, 1, 0.01, 0.99);
             auto options = r.Options(l, 2, {"sweep"});
             if (options.count("sweep")) layer.dutySweep = r.Number(l, options["sweep"], -10.0, 10.0);
         }},
        {"freq", Value(&EffectLayer::frequency, 1.0, MAX_HERTZ)},
        {"min_freq", Value(&EffectLayer::minFrequency, 1.0, MAX_HERTZ)},
        {"max_freq", Value(&EffectLayer::maxFrequency, 1.0, MAX_HERTZ)},
        {"slide", Value(&EffectLayer::slide, -100.0, 100.0)},
        {"slide_accel", Value(&EffectLayer::slideAccel, -1000.0, 1000.0)},
        {"vibrato",
         [](const SourceReader& r, const SourceLine& l, EffectLayer& layer) {
             r.ExpectValues(l, 2, 2);
             layer.vibratoDepth = r.Number(l, 1, 0.0, 24.0);
             layer.vibratoRate = r.Number(l, 2, 0.0, 200.0);
         }},
        {"jump",
         [](const SourceReader& r, const SourceLine& l, EffectLayer& layer) {
             r.ExpectValues(l, 2, 2);
             // Jumps accumulate: each 'jump' line adds one to the layer, where most other keys
             // overwrite their field.
             layer.jumps.push_back({r.Number(l, 1, 0.0, MAX_SECONDS), r.Number(l, 2, -48.0, 48.0)});
         }},
        {"arpeggio",
         [](const SourceReader& r, const SourceLine& l, EffectLayer& layer) {
             // One step time plus 1 to 16 notes: "arpeggio 0.05 0 4 7" plays three notes of 0.05
             // seconds each.
             r.ExpectValues(l, 2, 17);
             // The lower limit keeps the step above zero, because StepOffset divides by it.
             layer.arpeggioStep = r.Number(l, 1, 0.001, MAX_SECONDS);
             // A second 'arpeggio' line replaces the first instead of extending it.
             layer.arpeggio.clear();
             for (size_t i = 2; i < l.tokens.size(); ++i)
                 layer.arpeggio.push_back(r.Number(l, i, -48.0, 48.0));
         }},
        {"repeat", Seconds(&EffectLayer::repeat)},
        {"delay", Seconds(&EffectLayer::delay)},
        {"attack", Seconds(&EffectLayer::attack)},
        {"sustain", Seconds(&EffectLayer::sustain)},
        {"punch", Value(&EffectLayer::punch, 0.0, 4.0)},
        {"decay",
         [](const SourceReader& r, const SourceLine& l, EffectLayer& layer) {
             layer.decay = r.Number(l, 1, 0.0, MAX_SECONDS);
             auto options = r.Options(l, 2, {"curve"});
             if (options.count("curve")) layer.decayCurve = r.Number(l, options["curve"], 0.1, 10.0);
         }},
        {"volume", Value(&EffectLayer::volume, 0.0, 4.0)},
        {"tremolo",
         [](const SourceReader& r, const SourceLine& l, EffectLayer& layer) {
             r.ExpectValues(l, 2, 2);
             layer.tremoloDepth = r.Number(l, 1, 0.0, 1.0);
             layer.tremoloRate = r.Number(l, 2, 0.0, 200.0);
         }},
        {"lowpass", [](const SourceReader& r, const SourceLine& l,
                       EffectLayer& layer) { ReadFilter(r, l, layer.lowpass); }},
        {"highpass", [](const SourceReader& r, const SourceLine& l,
                        EffectLayer& layer) { ReadFilter(r, l, layer.highpass); }},
    };
    return keys;
}

// Keys that belong to the effect as a whole; they may only come before the first layer.
bool ReadEffectKey(const SourceReader& reader, const SourceLine& line, Effect& effect, bool& volumeGiven) {
    const std::string& key = line.Key();
    if (key == "seed") {
        reader.ExpectValues(line, 1, 1);
        effect.seed = static_cast<uint64_t>(reader.Integer(line, 1, 0, 1 << 30));
    } else if (key == "volume") {
        reader.ExpectValues(line, 1, 1);
        // The two keys are refused in either order. A set normalize shows by itself that it was
        // given, but volume has a default, so volumeGiven has to record it.
        if (effect.normalize) reader.Fail(line, "'volume' and 'normalize' exclude each other");
        effect.volume = reader.Number(line, 1, 0.0, 4.0);
        volumeGiven = true;
    } else if (key == "normalize") {
        reader.ExpectValues(line, 1, 1);
        if (volumeGiven) reader.Fail(line, "'volume' and 'normalize' exclude each other");
        effect.normalize = reader.Number(line, 1, 0.01, 1.0);
    } else if (key == "echo") {
        reader.ExpectValues(line, 2, 2);
        // Both limits matter to the echo: the delay stays above zero, and a feedback of at most
        // 0.9 makes each repeat quieter than the last.
        effect.echoDelay = reader.Number(line, 1, 0.001, 2.0);
        effect.echoFeedback = reader.Number(line, 2, 0.0, 0.9);
    } else {
        // Not an effect key; the caller decides which error fits.
        return false;
    }
    return true;
}

// These faults come from several lines together, so they are reported at the 'layer' line that
// starts the layer.
void CheckLayer(const SourceReader& reader, const SourceLine& start, const EffectLayer& layer) {
    // The delay doesn't count as length. As sustain and decay have defaults above zero, a layer
    // only fails here when both are set to 0 and it has no attack.
    if (layer.attack + layer.sustain + layer.decay <= 0.0)
        reader.Fail(start, "layer has no length: give it an attack, sustain or decay");
    // std::clamp in LayerFrequency is undefined when the lower bound is above the upper one.
    if (layer.minFrequency > layer.maxFrequency) reader.Fail(start, "layer's min_freq is above its max_freq");
    // Values that pass one by one can still add up to too much: delay 20 and sustain 11 with the
    // default decay of 0.2 make 31.2 seconds.
    if (layer.Length() > MAX_SECONDS) reader.Fail(start, "layer is longer than 30 seconds");
}

} // namespace

Effect ParseEffect(std::string_view text, const std::string& fileName) {
    SourceReader reader(fileName, text);
    Effect effect;
    // Null until the first layer. It points to one of the reader's lines and is used again after
    // the loop, so those lines must outlive the loop.
    const SourceLine* layerStart = nullptr;
    bool volumeGiven = false;
    for (const SourceLine& line : reader.Lines()) {
        if (line.Key() == "layer") {
            // Has to run before emplace_back, while back() is still the finished layer.
            if (layerStart) CheckLayer(reader, *layerStart, effect.layers.back());
            reader.ExpectValues(line, 0, 1); // an optional name, for the reader of the file
            effect.layers.emplace_back();
            layerStart = &line;
            continue;
        }
        if (!layerStart) {
            if (ReadEffectKey(reader, line, effect, volumeGiven)) continue;
            // A layer key placed too early gets a more helpful message than a misspelt one.
            if (LayerKeys().count(line.Key()))
                reader.Fail(line, "'" + line.Key() + "' needs a 'layer' first");
            reader.Fail(line, "unknown key '" + line.Key() + "'");
        }
        auto key = LayerKeys().find(line.Key());
        if (key == LayerKeys().end()) reader.Fail(line, "unknown layer key '" + line.Key() + "'");
        key->second(reader, line, effect.layers.back());
    }
    if (!layerStart) reader.FailFile("no layer: an effect needs at least one 'layer'");
    // No further 'layer' line follows the last layer, so its check happens here.
    CheckLayer(reader, *layerStart, effect.layers.back());
    return effect;
}

} // namespace hogsound
