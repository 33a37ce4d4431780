#include "tools/sound/SongSynth.h"

#include "tools/sound/Mixdown.h"
#include "tools/sound/Voice.h"
#include "tools/sound/VoiceSchedule.h"

#include <algorithm>
#include <cmath>

namespace hogsound {

namespace {

size_t EchoDelayFrames(const Song& song) {
    return static_cast<size_t>(std::llround(song.echoSteps * song.StepSeconds() * SAMPLE_RATE));
}

// A ping-pong echo: the first repeat comes from the left, the next from the right, each a little darker, so
// the echo widens the mix without muddying the centre.
void AddEcho(const Song& song, const StereoSamples& send, StereoSamples& mix) {
    size_t delay = EchoDelayFrames(song);
    if (delay == 0 || song.echoFeedback <= 0.0) return;
    constexpr double DAMPING = 0.45; // one-pole low-pass on every repeat
    std::vector<float> left(send.Frames(), 0.0f);
    std::vector<float> right(send.Frames(), 0.0f);
    double smoothLeft = 0.0;
    double smoothRight = 0.0;
    for (size_t i = delay; i < send.Frames(); ++i) {
        double input = 0.5 * (send.left[i - delay] + send.right[i - delay]);
        smoothLeft += DAMPING * (input + song.echoFeedback * right[i - delay] - smoothLeft);
        smoothRight += DAMPING * (song.echoFeedback * left[i - delay] - smoothRight);
        left[i] = static_cast<float>(smoothLeft);
        right[i] = static_cast<float>(smoothRight);
    }
    for (size_t i = 0; i < mix.Frames(); ++i) {
        mix.left[i] += left[i];
        mix.right[i] += right[i];
    }
}

// Everything past the loop's end belongs to the start of the next time round.
void FoldIntoLoop(StereoSamples& samples, size_t loopFrames) {
    for (size_t i = loopFrames; i < samples.Frames(); ++i) {
        samples.left[i % loopFrames] += samples.left[i];
        samples.right[i % loopFrames] += samples.right[i];
    }
    samples.left.resize(loopFrames);
    samples.right.resize(loopFrames);
}

void ApplyStereoLevel(const Song& song, StereoSamples& samples) {
    double peak = std::max(Peak(samples.left), Peak(samples.right));
    double gain = song.volume;
    if (song.normalize) gain = peak > 0.0 ? *song.normalize / peak : 1.0;
    ApplyLevel(samples.left, gain, std::nullopt);
    ApplyLevel(samples.right, gain, std::nullopt);
}

} // namespace

size_t SongTailFrames(const Song& song) {
    double release = 0.003; // the shortest release a voice gets, so that note ends never click
    for (const Instrument& instrument : song.instruments)
        release = std::max(release, instrument.release);
    size_t echo = 0;
    if (song.echoFeedback > 0.0)
        echo = EchoDelayFrames(song) +
               EchoTailFrames(static_cast<double>(EchoDelayFrames(song)) / SAMPLE_RATE, song.echoFeedback);
    return static_cast<size_t>(std::llround(release * SAMPLE_RATE)) + 1 + echo;
}

StereoSamples RenderSong(const Song& song) {
    size_t loopFrames = std::max<size_t>(song.StepFrame(song.TotalSteps()), 1);
    size_t frames = loopFrames + SongTailFrames(song);
    StereoSamples mix(frames);
    StereoSamples send(frames);
    for (const Voice& voice : ScheduleVoices(song))
        RenderVoice(song, voice, mix, send);
    AddEcho(song, send, mix);
    if (song.loop) FoldIntoLoop(mix, loopFrames);
    ApplyStereoLevel(song, mix);
    if (!song.loop) {
        FadeOut(mix.left, 0.01);
        FadeOut(mix.right, 0.01);
    }
    return mix;
}

} // namespace hogsound
