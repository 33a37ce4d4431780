#pragma once
// Names one voice of the audio system across frames. It is a value, never a pointer: once the voice ends, is
// stopped or is cut, the system reads the handle as no longer playing, and a slot reused later carries a new
// generation, so an old handle can never reach someone else's sound.

#include <cstdint>

namespace eng {

struct VoiceHandle {
    uint32_t index = 0;
    uint32_t generation = 0; // 0 never names a voice

    bool IsNull() const { return generation == 0; }
    friend bool operator==(const VoiceHandle&, const VoiceHandle&) = default;
};

// What became of a voice. Unknown: the handle is null, or its slot has since been given to another voice.
enum class VoiceState { Playing, Finished, Stopped, Cut, Unknown };

} // namespace eng
