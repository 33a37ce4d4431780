#pragma once
// Note names as composers write them: C4, F#3, Bb5 (C4 is middle C, MIDI 60; A4 is 440 Hz).

#include <optional>
#include <string_view>

namespace hogsound {

std::optional<int> ParseNoteName(std::string_view name);

double NoteFrequency(double midiNote);

} // namespace hogsound
