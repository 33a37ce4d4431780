#pragma once
// A streamed clip playing on one OpenAL source: a few buffers queued on the source and refilled from the
// decoder as the source plays them, so a whole track never sits decoded in memory. A looping track goes on
// from its last sample to its first inside the queue, so the seam sounds like any other pair of samples.
// The mixer makes the source's context current before every call.

#include "engine/audio/OggReader.h"

#include <AL/al.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class OpenAlStream {
public:
    static constexpr int BUFFER_COUNT = 4;
    // Each buffer holds this much of the track: the queue covers a second, more than any frame should take.
    static constexpr double BUFFER_SECONDS = 0.25;

    // `widenMono` hands a mono track to OpenAL as identical left and right (see OpenAlMixer).
    OpenAlStream(ALuint source, std::shared_ptr<const OggTrack> track, bool widenMono, std::string name);
    ~OpenAlStream();
    OpenAlStream(const OpenAlStream&) = delete;
    OpenAlStream& operator=(const OpenAlStream&) = delete;

    // Queues the track from `frame` and starts the source; false when nothing could be queued.
    bool Start(int64_t frame, bool loop);
    // Takes back the buffers the source has played, fills them with what comes next and queues them again;
    // restarts a source that ran dry before the track's end.
    void Refill();
    // The frame of the track being heard now.
    int64_t Offset();
    void Seek(int64_t frame);
    void SetLooping(bool value);
    // True once the track has played to its end (never while it loops).
    bool HasEnded();

private:
    struct Queued {
        ALuint buffer;
        int64_t start; // the track frame of its first sample
        int frames;
    };

    // Decodes the next buffer's worth into `buffer` and queues it; false when there was nothing left.
    bool Fill(ALuint buffer);
    // Fills and queues one idle buffer, if there is one and the track has more.
    void FillOne();
    void Unqueue(int count);
    void ReportDecoderFailure();

    ALuint source;
    OggStream decoder;
    bool widen;
    std::string name;
    int channels;
    int bufferFrames;
    bool loop = false;
    bool exhausted = false; // the decoder has nothing more to give (end of a one-shot, or a failure)
    bool reported = false;
    std::vector<ALuint> buffers;
    std::vector<ALuint> idle;
    std::deque<Queued> queue;
    std::vector<int16_t> scratch;
    std::vector<int16_t> widened;
};

} // namespace eng
