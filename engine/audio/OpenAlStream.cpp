#include "engine/audio/OpenAlStream.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng {

OpenAlStream::OpenAlStream(ALuint alSource, std::shared_ptr<const OggTrack> track, bool widenMono,
                           std::string clipName)
    : source(alSource), decoder(std::move(track)), widen(widenMono && decoder.Track().channels == 1),
      name(std::move(clipName)), channels(decoder.Track().channels),
      bufferFrames(
          std::max(1024, static_cast<int>(std::lround(decoder.Track().sampleRate * BUFFER_SECONDS)))) {
    scratch.resize(static_cast<size_t>(bufferFrames) * static_cast<size_t>(std::max(channels, 1)));
    alGetError();
    buffers.resize(BUFFER_COUNT);
    alGenBuffers(BUFFER_COUNT, buffers.data());
    if (alGetError() != AL_NO_ERROR) buffers.clear();
    idle = buffers;
}

OpenAlStream::~OpenAlStream() {
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    if (!buffers.empty()) alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
}

void OpenAlStream::ReportDecoderFailure() {
    if (reported || decoder.Ok()) return;
    reported = true;
    Log::Error("Audio clip " + name + ": " + decoder.Error() + "; the rest of it is silent");
}

bool OpenAlStream::Fill(ALuint buffer) {
    if (exhausted) return false;
    const int64_t start = decoder.Position();
    int got = 0;
    bool rewound = false;
    while (got < bufferFrames) {
        const int n =
            decoder.Read(scratch.data() + static_cast<ptrdiff_t>(got) * channels, bufferFrames - got);
        if (n > 0) {
            got += n;
            rewound = false;
            continue;
        }
        // The end of the track, or of what the decoder could make of it. A loop goes on from the first
        // sample, unless that too gave nothing.
        if (!decoder.Ok() || !loop || rewound || !decoder.Seek(0)) {
            exhausted = true;
            ReportDecoderFailure();
            break;
        }
        rewound = true;
    }
    if (got == 0) return false;

    const int16_t* samples = scratch.data();
    size_t count = static_cast<size_t>(got) * static_cast<size_t>(channels);
    if (widen) {
        widened.resize(count * 2);
        for (size_t i = 0; i < count; ++i)
            widened[2 * i] = widened[2 * i + 1] = scratch[i];
        samples = widened.data();
        count *= 2;
    }
    const ALenum format = channels == 2 || widen ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alGetError();
    alBufferData(buffer, format, samples, static_cast<ALsizei>(count * sizeof(int16_t)),
                 decoder.Track().sampleRate);
    alSourceQueueBuffers(source, 1, &buffer);
    if (alGetError() != AL_NO_ERROR) return false;
    queue.push_back({buffer, start, got});
    return true;
}

void OpenAlStream::FillOne() {
    if (!idle.empty() && Fill(idle.back())) idle.pop_back();
}

void OpenAlStream::Unqueue(int count) {
    for (int i = 0; i < count && !queue.empty(); ++i) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        queue.pop_front();
        idle.push_back(buffer);
    }
}

bool OpenAlStream::Start(int64_t frame, bool looping) {
    if (buffers.empty() || !decoder.Ok()) return false;
    loop = looping;
    alSourcei(source, AL_LOOPING, AL_FALSE); // the queue loops the track, not the source
    alSourcei(source, AL_BUFFER, 0);
    if (frame != 0 && !decoder.Seek(frame)) return false;
    // One buffer is enough to start on; the others fill on the next steps, so a scene that starts its tracks
    // does not wait for a second of each to decode.
    FillOne();
    if (queue.empty()) return false;
    alSourcePlay(source);
    return true;
}

void OpenAlStream::Refill() {
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    // Read before the refill: a source that stopped with all its buffers played ran dry.
    ALint state = AL_PLAYING;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (processed > 0) Unqueue(processed);
    // One buffer a call is a quarter second of the track, far more than a step plays: the queue fills up
    // within a few steps, and no step decodes much.
    FillOne();
    if (state == AL_STOPPED && !queue.empty()) alSourcePlay(source);
}

int64_t OpenAlStream::Offset() {
    ALint offset = 0;
    alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
    const int64_t length = decoder.Track().frames;
    int64_t at = offset;
    for (const Queued& piece : queue) {
        if (at < piece.frames) {
            const int64_t frame = piece.start + at;
            return length > 0 && frame >= length ? frame % length : frame;
        }
        at -= piece.frames;
    }
    return queue.empty() ? decoder.Position() : std::min(queue.back().start + queue.back().frames, length);
}

void OpenAlStream::Seek(int64_t frame) {
    // A track that has played to its end stays ended, as a source's buffer does; one that ran dry plays on
    // from the new place.
    if (HasEnded()) return;
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    queue.clear();
    idle = buffers;
    exhausted = false;
    if (!decoder.Seek(frame)) {
        exhausted = true;
        ReportDecoderFailure();
        return;
    }
    FillOne();
    if (!queue.empty()) alSourcePlay(source);
}

void OpenAlStream::SetLooping(bool value) {
    // What is queued already stays as it is: a loop switched off ends after the buffers in the queue.
    loop = value;
    if (loop && exhausted && decoder.Ok() && !HasEnded()) exhausted = false;
}

bool OpenAlStream::HasEnded() {
    if (!exhausted) return false;
    ALint state = AL_PLAYING;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

} // namespace eng
