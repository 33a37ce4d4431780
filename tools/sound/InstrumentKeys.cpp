/*
 * Reads one line of an instrument block by looking its key up in a table of handlers, each of
 * which checks the values and stores them in the Instrument. Token 0 is the key, so values count
 * from 1. IsInstrumentKey asks the same table, so a key added there is known to both functions at
 * once.
 */
#include "tools/sound/InstrumentKeys.h"

#include "tools/sound/NoteName.h"

#include <functional>
#include <map>

namespace hogsound {

namespace {

using InstrumentKey = std::function<void(const SourceReader&, const SourceLine&, Instrument&)>;

// Builds the handler for a key that takes a single number. The member pointer lets one function
// serve many fields; it and the limits are captured by value because the handler lives on in the
// static table after this call returns.
InstrumentKey Value(double Instrument::*field, double min, double max) {
    return [field, min, max](const SourceReader& r, const SourceLine& l, Instrument& instrument) {
        r.ExpectValues(l, 1, 1);
        instrument.*field = r.Number(l, 1, min, max);
    };
}

// Builds the handler shared by the three filters. The lowest cutoff accepted is 10 Hz, so a filter
// that is named in the source is always Enabled; leaving the key out is the way to keep it off.
InstrumentKey FilterKey(FilterSetting Instrument::*field) {
    return [field](const SourceReader& r, const SourceLine& l, Instrument& instrument) {
        FilterSetting& filter = instrument.*field;
        filter.cutoff = r.Number(l, 1, 10.0, 22050.0);
        // Gives, for each option present, the index of the token that holds its value. An option
        // left out keeps the value the setting already had.
        auto options = r.Options(l, 2, {"sweep", "resonance"});
        if (options.count("sweep")) filter.sweep = r.Number(l, options["sweep"], -20.0, 20.0);
        if (options.count("resonance")) filter.resonance = r.Number(l, options["resonance"], 0.0, 1.0);
    };
}

void ReadPitch(const SourceReader& r, const SourceLine& l, Instrument& instrument) {
    r.ExpectValues(l, 1, 1);
    // A note name is tried first: 'A4' gives 440 Hz, while '440' does not start with a letter and
    // falls through to the plain number.
    if (auto note = ParseNoteName(l.tokens[1])) {
        instrument.pitch = NoteFrequency(*note);
        return;
    }
    instrument.pitch = r.Number(l, 1, 1.0, 44100.0);
}

const std::map<std::string, InstrumentKey>& InstrumentKeys() {
    // Built on the first call and kept from then on, so iterators into it stay valid between
    // calls.
    static const std::map<std::string, InstrumentKey> keys = {
        {"wave",
         [](const SourceReader& r, const SourceLine& l, Instrument& instrument) {
             r.ExpectValues(l, 1, 1);
             auto wave = WaveformFromName(l.tokens[1]);
             // The dereference below relies on Fail not returning.
             if (!wave) r.Fail(l, "unknown wave '" + l.tokens[1] + "' (square, saw, triangle, sine, noise)");
             instrument.wave = *wave;
         }},
        {"duty", Value(&Instrument::duty, 0.01, 0.99)},
        {"attack", Value(&Instrument::attack, 0.0, 30.0)},
        {"decay", Value(&Instrument::decay, 0.0, 30.0)},
        {"sustain", Value(&Instrument::sustain, 0.0, 1.0)},
        {"release", Value(&Instrument::release, 0.0, 30.0)},
        {"envelope",
         [](const SourceReader& r, const SourceLine& l, Instrument& instrument) {
             // Writes the same four fields as the single keys above, so whichever line comes later
             // in the block wins.
             r.ExpectValues(l, 4, 4);
             instrument.attack = r.Number(l, 1, 0.0, 30.0);
             instrument.decay = r.Number(l, 2, 0.0, 30.0);
             instrument.sustain = r.Number(l, 3, 0.0, 1.0);
             instrument.release = r.Number(l, 4, 0.0, 30.0);
         }},
        {"fades",
         [](const SourceReader& r, const SourceLine& l, Instrument& instrument) {
             r.ExpectValues(l, 1, 1);
             // Checked against both words, so a misspelt 'power' fails instead of quietly meaning
             // natural.
             if (l.tokens[1] != "natural" && l.tokens[1] != "power")
                 r.Fail(l, "'" + l.tokens[1] + "' is not a kind of fade (natural or power)");
             instrument.powerFades = l.tokens[1] == "power";
         }},
        {"volume", Value(&Instrument::volume, 0.0, 4.0)},
        {"pitch", ReadPitch},
        {"noise_rate", Value(&Instrument::noiseRate, 1.0, 44100.0)},
        {"noise", Value(&Instrument::noise, 0.0, 1.0)},
        {"detune", Value(&Instrument::detune, 0.0, 100.0)},
        {"transpose",
         [](const SourceReader& r, const SourceLine& l, Instrument& instrument) {
             r.ExpectValues(l, 1, 1);
             instrument.transpose = r.Integer(l, 1, -48, 48);
         }},
        {"slide", Value(&Instrument::slide, -100.0, 100.0)},
        {"vibrato",
         [](const SourceReader& r, const SourceLine& l, Instrument& instrument) {
             instrument.vibratoDepth = r.Number(l, 1, 0.0, 24.0);
             instrument.vibratoRate = r.Number(l, 2, 0.0, 100.0);
             // Depth and rate take tokens 1 and 2, so options start at 3.
             auto options = r.Options(l, 3, {"delay"});
             if (options.count("delay")) instrument.vibratoDelay = r.Number(l, options["delay"], 0.0, 10.0);
         }},
        {"tremolo",
         [](const SourceReader& r, const SourceLine& l, Instrument& instrument) {
             r.ExpectValues(l, 2, 2);
             instrument.tremoloDepth = r.Number(l, 1, 0.0, 1.0);
             instrument.tremoloRate = r.Number(l, 2, 0.0, 100.0);
         }},
        {"arpeggio",
         [](const SourceReader& r, const SourceLine& l, Instrument& instrument) {
             // One step length plus 1 to 16 note offsets.
             r.ExpectValues(l, 2, 17);
             instrument.arpeggioStep = r.Number(l, 1, 0.001, 10.0);
             // A second arpeggio line replaces the first instead of adding to it.
             instrument.arpeggio.clear();
             for (size_t i = 2; i < l.tokens.size(); ++i)
                 instrument.arpeggio.push_back(r.Number(l, i, -48.0, 48.0));
         }},
        {"lowpass", FilterKey(&Instrument::lowpass)},
        {"highpass", FilterKey(&Instrument::highpass)},
        {"bandpass", FilterKey(&Instrument::bandpass)},
        {"keytrack", Value(&Instrument::keytrack, 0.0, 1.0)},
        {"filter_lfo",
         [](const SourceReader& r, const SourceLine& l, Instrument& instrument) {
             r.ExpectValues(l, 2, 2);
             instrument.filterLfoRate = r.Number(l, 1, 0.0, 50.0);
             instrument.filterLfoDepth = r.Number(l, 2, 0.0, 6.0);
         }},
        {"jitter", Value(&Instrument::jitter, 0.0, 24.0)},
        {"chance", Value(&Instrument::chance, 0.0, 1.0)},
    };
    return keys;
}

} // namespace

bool IsInstrumentKey(const std::string& key) {
    return InstrumentKeys().count(key) != 0;
}

void ReadInstrumentKey(const SourceReader& reader, const SourceLine& line, Instrument& instrument) {
    auto key = InstrumentKeys().find(line.Key());
    // Has to come before the call below, since an end iterator has no handler to run.
    if (key == InstrumentKeys().end()) reader.Fail(line, "unknown instrument key '" + line.Key() + "'");
    key->second(reader, line, instrument);
}

} // namespace hogsound
