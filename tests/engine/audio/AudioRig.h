#pragma once
// A test's audio set-up: a temporary resource root with tones in it, an audio system over it, and a way to
// run frames and keep what they mixed.

#include "ClipFixtureDir.h"
#include "SignalMeter.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

#include <memory>
#include <string>
#include <vector>

namespace audiotest {

constexpr double FRAME = 1.0 / 60.0;
constexpr int FRAME_SAMPLES = 735;               // 44100 / 60
constexpr double TONE_RMS = 0.5 / 1.41421356237; // a sine of amplitude 0.5

class AudioRig {
public:
    explicit AudioRig(eng::AudioMode mode = eng::AudioMode::Loopback, int maxVoices = eng::DEFAULT_MAX_VOICES,
                      eng::LoopbackFormat format = eng::LoopbackFormat::Float32) {
        eng::Log::SetEchoToStderr(false);
        eng::AudioSettings settings;
        settings.mode = mode;
        settings.resourceRoot = dir.Root();
        settings.maxVoices = maxVoices;
        settings.loopbackFormat = format;
        system = std::make_unique<eng::AudioSystem>(settings);
    }
    ~AudioRig() {
        system.reset();
        eng::Log::SetEchoToStderr(true);
    }

    eng::AudioSystem& Audio() { return *system; }

    // Writes a tone under Audio/Sounds/ and loads it.
    std::shared_ptr<const eng::AudioClip> Tone(const std::string& name, const SineTone& tone = {}) {
        dir.WriteSine("Audio/Sounds/" + name + ".wav", tone);
        return system->LoadClip("Audio/Sounds/" + name);
    }

    // Runs frames and returns everything they mixed, interleaved stereo.
    std::vector<float> Run(int frames, double seconds = FRAME) {
        std::vector<float> mix;
        for (int i = 0; i < frames; ++i) {
            system->Update(seconds);
            auto last = system->LastRendered();
            mix.insert(mix.end(), last.begin(), last.end());
        }
        return mix;
    }

    ClipFixtureDir dir;

private:
    std::unique_ptr<eng::AudioSystem> system;
};

} // namespace audiotest
