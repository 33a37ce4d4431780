// A song is as long as its steps say, plays its notes when and as long as the steps say, and loops without
// a seam.
#include "ClipProbe.h"

#include "tools/sound/SongParser.h"
#include "tools/sound/SongSynth.h"
#include "tools/sound/SoundCompiler.h"
#include "tools/sound/VoiceSchedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

namespace {

// Writes small songs as text, parses them and checks them at two depths. ScheduleVoices shows
// which notes start when, for how long and at what frequency, before there is any sound;
// RenderSong gives left and right buffers whose pitch and loudness are measured with the probe
// functions. One test goes all the way to Ogg pages through BuildSongOgg. Songs loop unless their
// text says "loop no", and several tests compare the two forms of the same song.
constexpr int RATE = 44100;

hogsound::Song Parse(const std::string& text) {
    return hogsound::ParseSong(text, "t.song");
}

size_t At(double seconds) {
    return static_cast<size_t>(seconds * RATE);
}

// The last envelope number is the release in seconds; the length test counts on it when it expects
// at least 0.2 s of tail.
const std::string SINE_INSTRUMENT = "instrument tone\n  wave sine\n  envelope 0 0 1 0.2\nend\n";

// Pads with dots, which hold the note before them: Steps(4, "C4") gives "C4 . . .".
std::string Steps(size_t count, const std::string& first) {
    std::string steps = first;
    for (size_t i = 1; i < count; ++i)
        steps += " .";
    return steps;
}

TEST(SongSynth, LengthFollowsTempoStepsAndOrder) {
    struct Case {
        double tempo;
        int stepsPerBeat;
        size_t patternSteps;
        int plays;
    };
    // The first row is 64 steps at 8 steps a second, so 8 s or 352800 frames; the others give
    // lengths that do not fall on whole frames.
    const Case cases[] = {{120, 4, 16, 4}, {130, 4, 16, 3}, {90, 2, 12, 5}, {77, 3, 7, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tempo);
        std::string order = "order";
        for (int i = 0; i < c.plays; ++i)
            order += i % 2 ? " B" : " A";
        std::string text = "tempo " + std::to_string(c.tempo) + "\nsteps_per_beat " +
                           std::to_string(c.stepsPerBeat) + "\n" + SINE_INSTRUMENT +
                           "channel a tone\npattern A\n  a " + Steps(c.patternSteps, "C4") +
                           "\nend\npattern B\n  a " + Steps(c.patternSteps, "G4") + "\nend\n" + order + "\n";
        double seconds = c.patternSteps * c.plays * 60.0 / (c.tempo * c.stepsPerBeat);
        // Rounds once, for the whole song. In the 77 bpm row a step is 11454.5 frames: seven of
        // them make 80182, whereas rounding each step first would give 80185 and drift further
        // with every step.
        size_t frames = static_cast<size_t>(std::llround(seconds * RATE));
        EXPECT_EQ(hogsound::RenderSong(Parse(text)).Frames(), frames);
        // A song that does not loop lets its last note ring out after the last step.
        auto once = hogsound::RenderSong(Parse(text + "loop no\n"));
        // The tail is added on top of the looping length, so switching the loop off must not move
        // the steps themselves.
        EXPECT_EQ(once.Frames(), frames + hogsound::SongTailFrames(Parse(text)));
        EXPECT_GE(once.Frames(), frames + At(0.2));
    }
}

TEST(SongSynth, OggKeepsTheExactLength) {
    std::string text = "tempo 130\n" + SINE_INSTRUMENT +
                       "channel a tone\npattern A\n  a C4 E4 G4 C5 . . - .\nend\n"
                       "order A A A\n";
    std::ostringstream warnings;
    auto pages = probe::ReadOggPages(hogsound::BuildSongOgg(text, "t.song", warnings));
    ASSERT_FALSE(pages.empty());
    EXPECT_TRUE(pages.back().headerType & 4); // end of stream
    // Eight steps played three times make 24, and without a steps_per_beat line there are four to
    // the beat: 2.769 s, or 122123 frames. The last page must state that number exactly, since any
    // padding counted in would open a gap in the loop.
    EXPECT_EQ(pages.back().granule, static_cast<int64_t>(std::llround(24 * 60.0 / (130 * 4) * RATE)));
}

TEST(SongSynth, SineNoteComesOutAtItsPitchAndLevelOnEachSide) {
    struct Case {
        const char* note;
        double frequency;
        double pan;
        double left;
        double right;
    };
    // Pan p maps to the angle (p + 1) * pi / 4, scaled by root two so that the centre leaves both
    // sides at 1.0. Pan 0.5 gives 0.375 pi: about 0.54 on the left and 1.31 on the right.
    const Case cases[] = {
        {"A4", 440.0, 0.0, 1.0, 1.0},
        {"E5", 659.26, -1.0, std::sqrt(2.0), 0.0},
        {"C#3", 138.59, 0.5, std::sqrt(2.0) * std::cos(0.375 * M_PI),
         std::sqrt(2.0) * std::sin(0.375 * M_PI)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        std::string text = "tempo 60\nsteps_per_beat 1\nvolume 0.5\n" + SINE_INSTRUMENT +
                           "channel a tone pan " + std::to_string(c.pan) + "\npattern A\n  a " + c.note +
                           " . . # held, sharps are no comment\nend\norder A\n";
        auto samples = hogsound::RenderSong(Parse(text));
        ASSERT_EQ(samples.Frames(), At(3.0));
        // Pitch is read from the left side, so a case panned fully right would find silence there
        // and report 0 Hz.
        EXPECT_NEAR(probe::ZeroCrossingFrequency(samples.left, At(0.5), At(2.5), RATE), c.frequency, 0.5);
        EXPECT_NEAR(probe::Rms(samples.left, At(0.5), At(2.5)), 0.5 * c.left / std::sqrt(2.0), 0.005);
        EXPECT_NEAR(probe::Rms(samples.right, At(0.5), At(2.5)), 0.5 * c.right / std::sqrt(2.0), 0.005);
    }
}

TEST(SongSynth, StepsStartHoldAndReleaseNotes) {
    struct Case {
        const char* steps;
        std::vector<std::pair<size_t, size_t>> voices; // start step, steps held
    };
    // Each note of a chord is a voice of its own. A new note ends the one before it, as E4 does to
    // C4 after one step, and a dash with nothing sounding adds no voice.
    const Case cases[] = {
        {"C4 . . -", {{0, 3}}},
        {"C4 E4 . G4", {{0, 1}, {1, 2}, {3, 1}}},
        {"C4+E4+G4 . - x", {{0, 2}, {0, 2}, {0, 2}, {3, 1}}},
        {". . C4 .", {{2, 2}}},
        {"- . . .", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        auto song = Parse("tempo 120\n" + SINE_INSTRUMENT + "channel a tone\npattern A\n  a " + c.steps +
                          "\nend\norder A\n");
        auto voices = hogsound::ScheduleVoices(song);
        ASSERT_EQ(voices.size(), c.voices.size());
        for (size_t i = 0; i < voices.size(); ++i) {
            // At 120 bpm a step is 5512.5 frames, so steps cannot all have the same whole length.
            // The gate is therefore expected as the distance between two step positions, not as a
            // step count times a fixed length.
            EXPECT_EQ(voices[i].start, song.StepFrame(c.voices[i].first));
            EXPECT_EQ(voices[i].gate, song.StepFrame(c.voices[i].first + c.voices[i].second) -
                                          song.StepFrame(c.voices[i].first));
        }
    }
}

TEST(SongSynth, NotesPlayTheirNamedPitchAndChordsSoundTogether) {
    auto song = Parse("tempo 120\ninstrument drum\n  pitch 180\nend\n" + SINE_INSTRUMENT +
                      "channel a tone\nchannel d drum\npattern A\n  a A4+E5 Bb2\n  d x x\nend\norder A\n");
    // The indices below rely on the order of the voices: by step, then by channel, then by place
    // in the chord. The x on the drum channel plays the instrument's own pitch of 180 Hz.
    auto voices = hogsound::ScheduleVoices(song);
    ASSERT_EQ(voices.size(), 5u);
    EXPECT_NEAR(voices[0].frequency, 440.0, 0.01);
    EXPECT_NEAR(voices[1].frequency, 659.26, 0.01);
    EXPECT_NEAR(voices[2].frequency, 180.0, 0.01);
    EXPECT_NEAR(voices[3].frequency, 116.54, 0.01);
    EXPECT_NEAR(voices[4].frequency, 180.0, 0.01);
}

TEST(SongSynth, OrderLayersPatternsAndRepeatsThem) {
    // The *3 repeats the layered pair, so the song is four plays of four steps. Each of the first
    // three plays brings two notes per channel and the last only the tune's two, 14 voices in all.
    auto song = Parse(
        "tempo 120\n" + SINE_INSTRUMENT +
        "channel a tone\nchannel b tone\npattern tune\n  a C4 . E4 .\nend\npattern beat\n  b x . x .\nend\n"
        "order tune+beat*3 tune\n");
    EXPECT_EQ(song.TotalSteps(), 16u);
    auto voices = hogsound::ScheduleVoices(song);
    ASSERT_EQ(voices.size(), 3u * 4u + 2u);
    size_t onB = 0;
    for (const auto& voice : voices)
        onB += voice.channel == 1 ? 1 : 0;
    EXPECT_EQ(onB, 6u); // the beat plays under the first three times only
    // The last play begins at step 12 and its E4 sits two steps in.
    EXPECT_EQ(voices.back().start, song.StepFrame(14));
}

TEST(SongSynth, ReleaseRingingPastTheEndOfALoopOpensTheSong) {
    // One note on the last step, with a release longer than the gap before the next time round.
    std::string text = "tempo 120\ninstrument tone\n  wave sine\n  envelope 0 0 1 1.0\nend\n"
                       "channel a tone\npattern A\n  a . . . . . . . A4\nend\norder A\n";
    auto looped = hogsound::RenderSong(Parse(text));
    auto once = hogsound::RenderSong(Parse(text + "loop no\n"));
    // In the single pass, everything from this index on is the tail after the last step, which is
    // the part the looped version has to fold back onto its opening. The 1 s release keeps that
    // tail longer than the 0.3 s compared below.
    size_t loopFrames = looped.Frames();
    ASSERT_EQ(loopFrames, At(1.0));
    EXPECT_GT(probe::Rms(looped.left, 0, At(0.1)), 0.2);
    // The seven steps before the note are empty, so sound at the start of the looped version can
    // only come from the release.
    EXPECT_LT(probe::Rms(once.left, 0, At(0.1)), 1e-6);
    // The start of the loop continues exactly what the end of the single pass played after its last step.
    for (size_t i = 0; i < At(0.3); i += 97)
        EXPECT_NEAR(looped.left[i], once.left[loopFrames + i], 1e-6);
}

TEST(SongSynth, PowerFadesKeepAHeldNoiseDroneSteadyAcrossTheLoopSeam) {
    struct Case {
        const char* fades;
        bool steady;
    };
    for (Case c : {Case{"power", true}, Case{"natural", false}}) {
        SCOPED_TRACE(c.fades);
        auto samples = hogsound::RenderSong(Parse(
            "tempo 60\nsteps_per_beat 1\ninstrument air\n  wave noise\n  noise_rate 44100\n  envelope 1 0 1 "
            "1\n"
            "  fades " +
            std::string(c.fades) + "\nend\nchannel a air\npattern A\n  a C4 . . . . . . .\nend\norder A\n"));
        ASSERT_EQ(samples.Frames(), At(8.0));
        // Taken between the 1 s attack and the release, where a single voice plays at full level.
        double middle = probe::Rms(samples.left, At(3.0), At(5.0));
        double seam = probe::Rms(samples.left, At(0.4), At(0.6)); // half way through the crossfade
        // Unrelated noises add by power. Two fades both at half amplitude give 0.25 + 0.25 = 0.5
        // of the power, a dip of 3 dB, while fades whose squares add to 1 hold the level.
        // Comparing against the flag makes the natural case fail if it does not dip by at least 1
        // dB.
        EXPECT_EQ(std::abs(20.0 * std::log10(seam / middle)) < 1.0, c.steady) << seam / middle;
    }
}

TEST(SongSynth, OnlySteadyTonesHeldThroughALoopingSongBecomeDrones) {
    struct Case {
        const char* instrument;
        const char* steps;
        const char* loop;
        bool drone;
    };
    // Tremolo and a fixed filter do not rule a drone out, because they come back to where they
    // began. A slide or a filter sweep keeps moving, so the end of the loop could not meet its
    // start.
    const Case cases[] = {
        {"wave saw\n  tremolo 0.2 0.7\n  lowpass 400", "A1 . . .", "yes", true},
        {"wave saw", "A1 . . -", "yes", false},   // released before the end
        {"wave saw", ". A1 . .", "yes", false},   // starts late
        {"wave saw", "A1 . . .", "no", false},    // the song does not loop
        {"wave noise", "A1 . . .", "yes", false}, // noise never repeats: it crossfades instead
        {"wave saw\n  slide -1", "A1 . . .", "yes", false},
        {"wave saw\n  lowpass 400 sweep 1", "A1 . . .", "yes", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.instrument) + " / " + c.steps + " / loop " + c.loop);
        auto voices = hogsound::ScheduleVoices(Parse("loop " + std::string(c.loop) + "\ninstrument d\n  " +
                                                     c.instrument + "\nend\nchannel a d\npattern A\n  a " +
                                                     c.steps + "\nend\norder A\n"));
        // Guards the index below, and shows that a note that does not qualify is still scheduled
        // as an ordinary voice.
        ASSERT_EQ(voices.size(), 1u);
        EXPECT_EQ(voices[0].drone, c.drone);
    }
}

TEST(SongSynth, DroneJoinsItsEndToItsStartWithoutAStepOrAFade) {
    // 69.3 Hz and the other rates do not fit the 4.1 s loop in whole cycles until the drone is nudged.
    auto samples = hogsound::RenderSong(Parse(
        "tempo 58.5366\nsteps_per_beat 1\ninstrument hum\n  wave saw\n  detune 7\n  envelope 1 0 0.8 1\n"
        "  lowpass 500 resonance 0.3\n  tremolo 0.3 0.77\n  vibrato 0.2 3.3\n  filter_lfo 0.31 0.5\nend\n"
        "channel a hum\npattern A\n  a C#2 . . .\nend\norder A\n"));
    // Over 4.1 s, 69.3 Hz runs through 284.13 cycles, so left as it is the wave would jump at the
    // seam; 284 whole cycles need about 69.27 Hz.
    const auto& left = samples.left;
    size_t frames = left.size();
    std::vector<double> steps;
    for (size_t i = 1; i < frames; ++i)
        steps.push_back(std::abs(left[i] - left[i - 1]));
    // Puts the median in the middle slot without sorting the rest. The median is used because the
    // steep edges of a saw would pull an average up and make the seam check too lenient.
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    double typicalStep = steps[steps.size() / 2];
    // Across the seam the wave moves on as it did the sample before, as if it had never stopped.
    EXPECT_NEAR(left[0] - left[frames - 1], left[frames - 1] - left[frames - 2], 0.25 * typicalStep);
    // No fade in at the start: the first tenth of a second is as loud as the same stretch a loop later would
    // be.
    double start = probe::Rms(left, 0, At(0.1));
    double end = probe::Rms(left, frames - At(0.1), frames);
    // Rules out silence, which could otherwise pass the seam check.
    EXPECT_GT(start, 0.05);
    // The tolerance is wide because tremolo and the moving filter change the level along the loop.
    // A 1 s fade in would still miss it by far, leaving the first tenth of a second at under a
    // tenth of the level.
    EXPECT_NEAR(start / end, 1.0, 0.25);
}

TEST(SongSynth, ChanceZeroSilencesAnInstrumentAndJitterMovesItsPitch) {
    // The notes are dropped at scheduling, so the list is empty rather than full of silent voices.
    auto silent =
        Parse("instrument t\n  chance 0\nend\nchannel a t\npattern A\n  a C4 D4 E4 F4\nend\norder A\n");
    EXPECT_TRUE(hogsound::ScheduleVoices(silent).empty());
    auto jittered =
        Parse("seed 3\ninstrument t\n  jitter 2\nend\nchannel a t\npattern A\n  a C4 C4 C4 C4\nend\n"
              "order A\n");
    auto voices = hogsound::ScheduleVoices(jittered);
    ASSERT_EQ(voices.size(), 4u);
    bool moved = false;
    for (const auto& voice : voices) {
        // Distance from C4 in semitones, twelve to a doubling: jitter 2 may move a note by up to
        // two either way.
        double semitones = 12.0 * std::log2(voice.frequency / 261.63);
        EXPECT_LE(std::abs(semitones), 2.0);
        // One clearly moved note is enough, as a single draw may land close to zero. The 0.05
        // margin is far above the error from writing C4 as 261.63.
        moved = moved || std::abs(semitones) > 0.05;
    }
    EXPECT_TRUE(moved);
}

} // namespace
