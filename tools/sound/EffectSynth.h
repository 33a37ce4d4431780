#pragma once
// Turns an effect description into mono samples at 44100 Hz, in -1..1 (not yet clipped).

#include "tools/sound/Effect.h"

#include <vector>

namespace hogsound {

std::vector<float> RenderEffect(const Effect& effect);

} // namespace hogsound
