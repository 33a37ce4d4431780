#pragma once
// How an AudioSystem is set up: where its sound goes, where clips come from and how many voices may sound.

#include <string>

namespace eng {

enum class AudioMode {
    Device,   // the machine's sound card; without one the system runs Silent after a single warning
    Loopback, // mixes into memory on every Update: tests and recorded headless runs hear the output
    Silent,   // no output at all, but voices still advance with time and end when their clip is over
};

// Sample type of the loopback mix; either way the system hands the mix out as floats.
enum class LoopbackFormat { Float32, Int16 };

constexpr int DEFAULT_MAX_VOICES = 32;

struct AudioSettings {
    AudioMode mode = AudioMode::Device;
    std::string resourceRoot;
    int maxVoices = DEFAULT_MAX_VOICES;
    LoopbackFormat loopbackFormat = LoopbackFormat::Float32;
};

} // namespace eng
