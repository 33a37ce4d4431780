#pragma once
// The last steps every clip goes through: level, echo, peak and the edges that must not click.

#include <optional>
#include <vector>

namespace hogsound {

double Peak(const std::vector<float>& samples);

// Scales to the given peak when one is asked for, by the fixed volume otherwise.
void ApplyLevel(std::vector<float>& samples, double volume, std::optional<double> normalize);

// A short fade at the end, so a clip cut while a filter still rings does not end in a click.
void FadeOut(std::vector<float>& samples, double seconds);

// Frames an echo needs to die away below -40 dB.
size_t EchoTailFrames(double delaySeconds, double feedback);

} // namespace hogsound
