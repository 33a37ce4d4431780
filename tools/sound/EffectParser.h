#pragma once
// Reads the .sfx text format (see tools/sound/README.md).

#include "tools/sound/Effect.h"

#include <string>
#include <string_view>

namespace hogsound {

// Throws SourceError naming the file and line of the first fault.
Effect ParseEffect(std::string_view text, const std::string& fileName);

} // namespace hogsound
