#pragma once
// Reads the .song text format (see tools/sound/README.md).

#include "tools/sound/Song.h"

#include <string>
#include <string_view>

namespace hogsound {

// Throws SourceError naming the file and line of the first fault.
Song ParseSong(std::string_view text, const std::string& fileName);

} // namespace hogsound
