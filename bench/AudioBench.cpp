// Mixing cost: 32 sounds at once through the loopback mix, one second of audio (60 frames) per iteration.
// Budget: under 5 % of one core, i.e. under 50 ms of CPU time per iteration.
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

constexpr int VOICES = 32;
constexpr int FRAMES_PER_SECOND = 60;

// Sounds as the game has them: a mix of rates and channel counts, a few seconds long.
std::shared_ptr<const eng::AudioClip> MakeTone(int index) {
    eng::PcmData pcm;
    pcm.channels = index % 4 == 0 ? 2 : 1;
    pcm.sampleRate = index % 2 == 0 ? 44100 : 22050;
    const int frames = pcm.sampleRate * 3;
    const double frequency = 220.0 + 37.0 * index;
    pcm.samples.resize(static_cast<size_t>(frames) * pcm.channels);
    for (int i = 0; i < frames; ++i) {
        const double v = 0.03 * std::sin(2.0 * std::numbers::pi * frequency * i / pcm.sampleRate);
        for (int c = 0; c < pcm.channels; ++c)
            pcm.samples[static_cast<size_t>(i) * pcm.channels + c] = static_cast<int16_t>(v * 32767.0);
    }
    return std::make_shared<const eng::AudioClip>("bench/tone" + std::to_string(index), std::move(pcm));
}

void BM_Mix32VoicesForOneSecond(benchmark::State& state) {
    eng::Log::SetEchoToStderr(false);
    eng::AudioSettings settings;
    settings.mode = eng::AudioMode::Loopback;
    eng::AudioSystem audio(settings);
    if (audio.Mode() != eng::AudioMode::Loopback) {
        state.SkipWithError("no loopback device");
        return;
    }
    std::vector<std::shared_ptr<const eng::AudioClip>> clips;
    for (int i = 0; i < VOICES; ++i)
        clips.push_back(MakeTone(i));
    for (int i = 0; i < VOICES; ++i)
        audio.Play(clips[i], {.volume = 0.5f, .pitch = 0.75f + 0.5f * i / VOICES, .loop = true});

    for (auto _ : state) {
        for (int frame = 0; frame < FRAMES_PER_SECOND; ++frame)
            audio.Update(1.0 / FRAMES_PER_SECOND);
        benchmark::DoNotOptimize(audio.LastRendered().data());
    }
    state.counters["voices"] = audio.ActiveVoices();
    eng::Log::SetEchoToStderr(true);
}
BENCHMARK(BM_Mix32VoicesForOneSecond)->Unit(benchmark::kMillisecond);

} // namespace
