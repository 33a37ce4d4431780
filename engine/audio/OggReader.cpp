#include "engine/audio/OggReader.h"

#include "engine/audio/OggPageScanner.h"
#include "engine/audio/VorbisSandbox.h"

#include <string>

namespace eng {

PcmDecodeResult OggReader::Decode(std::span<const uint8_t> bytes) {
    if (bytes.size() < 4) return PcmDecodeResult::Failure("not an Ogg Vorbis file");
    const OggScan scan = OggPageScanner::Scan(bytes);
    // Whole pages before a cut are still worth playing; damage anywhere else refuses the file.
    const bool cutShort = scan.error.find("cut short") != std::string::npos;
    if (!scan.error.empty() && (!cutShort || scan.validBytes == 0))
        return PcmDecodeResult::Failure(scan.error);

    PcmDecodeResult result = VorbisSandbox::Decode(bytes.first(scan.validBytes));
    if (result.pcm && cutShort && result.warning.empty())
        result.warning = scan.error + "; playing the whole pages before it";
    return result;
}

} // namespace eng
