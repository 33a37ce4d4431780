#pragma once
// The keys of a song's "instrument" block, each checked for its number and range of values.

#include "tools/sound/Song.h"
#include "tools/sound/SourceReader.h"

#include <string>

namespace hogsound {

bool IsInstrumentKey(const std::string& key);

// Sets what the line's key names; an unknown key or a bad value fails at the line.
void ReadInstrumentKey(const SourceReader& reader, const SourceLine& line, Instrument& instrument);

} // namespace hogsound
