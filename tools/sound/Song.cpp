#include "tools/sound/Song.h"

#include <cmath>

namespace hogsound {

size_t Song::TotalSteps() const {
    size_t steps = 0;
    for (size_t index : order)
        steps += patterns[index].steps;
    return steps;
}

size_t Song::StepFrame(size_t step) const {
    // From the step count rather than by adding step lengths, so long songs do not drift off the beat.
    return static_cast<size_t>(std::llround(static_cast<double>(step) * StepSeconds() * SAMPLE_RATE));
}

} // namespace hogsound
