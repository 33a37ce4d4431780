#pragma once
// Reads Ogg Vorbis files (mono or stereo) with libvorbisfile, in the game's own process. A file is checked
// page by page first (OggPageScanner), then opened: what comes out is a track, the checked pages and what
// their headers say. A short track is decoded whole (Decode); a long one is played through an OggStream,
// which decodes a little at a time from the encoded pages kept in memory.

#include "engine/audio/PcmData.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct OggVorbis_File;

namespace eng {

// An opened Ogg Vorbis file: its whole, checked pages and the sound they hold.
struct OggTrack {
    std::vector<uint8_t> bytes;
    int channels = 0;
    int sampleRate = 0;
    int64_t frames = 0; // as the headers and the last page's position give it
};

// Where a decoder reads in a track's bytes.
struct OggByteCursor {
    const std::vector<uint8_t>* bytes = nullptr;
    size_t pos = 0;
};

struct OggOpenResult {
    std::shared_ptr<const OggTrack> track; // null on failure
    std::string error;
    std::string warning; // usable but damaged (cut short, say)
};

class OggReader {
public:
    // The longest sound accepted: enough for any music track, and a bound on what a damaged length can cost.
    static constexpr int64_t MAX_SECONDS = 20 * 60;
    static constexpr int MAX_SAMPLE_RATE = 768000;
    // A track at least this long is streamed rather than decoded whole.
    static constexpr double STREAM_MIN_SECONDS = 4.0;

    static OggOpenResult Open(std::vector<uint8_t> bytes);
    // The whole file decoded at once.
    static PcmDecodeResult Decode(std::span<const uint8_t> bytes);
    static PcmDecodeResult Decode(const OggTrack& track);
};

// One decoder over a track, reading frames in order from where it was put. The track is shared, so any number
// of streams can play it at once.
class OggStream {
public:
    explicit OggStream(std::shared_ptr<const OggTrack> track);
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    // False when the decoder could not be opened (or failed since); Error says why.
    bool Ok() const { return ok; }
    const std::string& Error() const { return error; }
    const OggTrack& Track() const { return *track; }
    // What the decoder found in the headers; the track's own figures are the ones to play by.
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    int64_t HeaderFrames() const { return headerFrames; }
    // The frame the next Read starts at.
    int64_t Position() const { return position; }

    // Up to `frames` interleaved frames into `out` (room for frames * channels samples). Returns how many
    // were read: 0 at the end of the track, or once the decoder has failed.
    int Read(int16_t* out, int frames);
    // Puts the decoder at `frame` (clamped to the track); the next Read starts there.
    bool Seek(int64_t frame);

private:
    bool Fail(std::string why);

    std::shared_ptr<const OggTrack> track;
    OggByteCursor cursor;
    std::unique_ptr<OggVorbis_File> file;
    bool opened = false;
    bool ok = false;
    std::string error;
    int channels = 0;
    int sampleRate = 0;
    int64_t headerFrames = 0;
    int64_t position = 0;
};

} // namespace eng
