/*
 * Walks the song's patterns in playing order and turns their steps into voices with start frames
 * and gates. A voice is created with gate 0, and its index waits in the channel's sounding list
 * until the next note, a release or the song's end fixes the gate. Drones are marked last, since
 * that test needs the final gates.
 */
#include "tools/sound/VoiceSchedule.h"

#include "tools/sound/NoteName.h"
#include "tools/sound/Random.h"

#include <algorithm>
#include <cmath>

namespace hogsound {

namespace {

size_t Frames(double seconds) {
    return static_cast<size_t>(std::llround(seconds * SAMPLE_RATE));
}

} // namespace

std::vector<Voice> ScheduleVoices(const Song& song) {
    Random random(song.seed);
    std::vector<Voice> voices;
    std::vector<std::vector<size_t>> sounding(song.channels.size());
    auto releaseChannel = [&](size_t channel, size_t frame) {
        // The min makes the gate 0 instead of wrapping when the frame lies before the voice's
        // start.
        for (size_t index : sounding[channel])
            voices[index].gate = frame - std::min(frame, voices[index].start);
        sounding[channel].clear();
    };
    size_t swingFrames = Frames(song.swing * song.StepSeconds());
    size_t step = 0;
    for (size_t patternIndex : song.order) {
        const Pattern& pattern = song.patterns[patternIndex];
        for (size_t s = 0; s < pattern.steps; ++s, ++step) {
            // Parity follows the whole song, not the pattern. With swing 0.2 and steps of 0.1 s,
            // odd steps come 0.02 s or 882 frames late.
            size_t frame = song.StepFrame(step) + (step % 2 == 1 ? swingFrames : 0);
            for (size_t c = 0; c < song.channels.size(); ++c) {
                // A channel left empty here keeps its last note sounding through the pattern.
                if (pattern.channels[c].empty()) continue;
                const Step& current = pattern.channels[c][s];
                if (current.kind == StepKind::Hold) continue;
                // Runs before the chance test below, so a note that is skipped still ends the
                // previous one.
                releaseChannel(c, frame);
                if (current.kind == StepKind::Release) continue;
                const Instrument& instrument = song.instruments[song.channels[c].instrument];
                std::vector<double> frequencies;
                if (current.notes.empty()) frequencies.push_back(instrument.pitch);
                for (int note : current.notes)
                    frequencies.push_back(NoteFrequency(note));
                for (double frequency : frequencies) {
                    if (instrument.chance < 1.0 && random.Unit() >= instrument.chance) continue;
                    double semitones = instrument.transpose;
                    if (instrument.jitter > 0.0) semitones += random.Signed() * instrument.jitter;
                    Voice voice{c, frequency * std::exp2(semitones / 12.0), frame, 0, 0};
                    voice.seed = MixSeed(song.seed, voices.size() + 1);
                    sounding[c].push_back(voices.size());
                    voices.push_back(voice);
                }
            }
        }
    }
    size_t end = song.StepFrame(step);
    for (size_t c = 0; c < song.channels.size(); ++c)
        releaseChannel(c, end);
    for (Voice& voice : voices) {
        const Instrument& instrument = song.instruments[song.channels[voice.channel].instrument];
        voice.drone = song.loop && voice.start == 0 && voice.gate == end && CanDrone(instrument);
    }
    return voices;
}

} // namespace hogsound
