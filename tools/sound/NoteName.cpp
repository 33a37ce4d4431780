/*
 * Converts note names to MIDI numbers and MIDI numbers to hertz; a name that does not fit gives
 * nullopt, leaving the error to the caller.
 */
#include "tools/sound/NoteName.h"

#include <cmath>

namespace hogsound {

std::optional<int> ParseNoteName(std::string_view name) {
    static constexpr int PITCH_CLASS[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.size() < 2) return std::nullopt;
    char letter = name[0];
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int note = PITCH_CLASS[letter - 'A'];
    size_t pos = 1;
    if (name[pos] == '#') {
        ++note;
        ++pos;
    } else if (name[pos] == 'b') {
        --note;
        ++pos;
    }
    bool negative = pos < name.size() && name[pos] == '-';
    if (negative) ++pos;
    // Exactly one digit must be left, which refuses both 'C#' and 'C10'.
    if (pos + 1 != name.size() || name[pos] < '0' || name[pos] > '9') return std::nullopt;
    int octave = (name[pos] - '0') * (negative ? -1 : 1);
    // Bb2 is (2 + 1) * 12 + 10 = 46; B#4 runs over into the next octave and gives 72, the same as
    // C5.
    int midi = (octave + 1) * 12 + note;
    if (midi < 0 || midi > 127) return std::nullopt;
    return midi;
}

double NoteFrequency(double midiNote) {
    return 440.0 * std::exp2((midiNote - 69.0) / 12.0);
}

} // namespace hogsound
