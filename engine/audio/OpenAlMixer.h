#pragma once
// The OpenAL side of the audio system: one device and context, a capped pool of sources, and one buffer per
// clip decoded whole; a streamed clip gets a queue of buffers of its own on the source that plays it (see
// OpenAlStream). It knows nothing of voices; the audio system decides which source plays what.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/OpenAlStream.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class OpenAlMixer {
public:
    static constexpr int LOOPBACK_RATE = 44100;
    static constexpr int LOOPBACK_CHANNELS = 2;

    // Each returns null and says why in `error` when OpenAL cannot give a working device and context.
    static std::unique_ptr<OpenAlMixer> OpenDevice(int maxSources, std::string& error);
    static std::unique_ptr<OpenAlMixer> OpenLoopback(int maxSources, LoopbackFormat format,
                                                     std::string& error);

    ~OpenAlMixer();
    OpenAlMixer(const OpenAlMixer&) = delete;
    OpenAlMixer& operator=(const OpenAlMixer&) = delete;

    bool IsLoopback() const { return loopback; }

    // A free source of the pool, or -1 when all are taken or OpenAL refuses to make another.
    int AcquireSource();
    void ReleaseSource(int source);

    bool Start(int source, const std::shared_ptr<const AudioClip>& clip, float gain, float pitch, bool loop,
               int64_t offset);
    void SetGain(int source, float gain);
    void SetPitch(int source, float pitch);
    void SetLooping(int source, bool loop);
    int64_t Offset(int source);
    void SetOffset(int source, int64_t offset);
    // True once a source that was started has played to its end.
    bool HasStopped(int source);

    // Tops up the queues of the streamed clips playing. The device mixes on its own: call it every frame.
    void Refill();

    // Loopback only: mixes the next `frames` frames into `out` as interleaved stereo floats, refilling the
    // streams as it goes, so a mix of any length hears them whole.
    void Render(int64_t frames, std::vector<float>& out);

private:
    OpenAlMixer(ALCdevice* device, bool loopback, LoopbackFormat format, int maxSources);
    bool CreateContext(std::string& error);
    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip);
    // Several systems may live in one process (tests): every call first makes this one's context current.
    void Bind() const;

    ALCdevice* device;
    ALCcontext* context = nullptr;
    bool loopback;
    LoopbackFormat format;
    int maxSources;
    bool directChannels = false;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    std::vector<ALuint> sources;
    std::vector<bool> sourceInUse;
    std::vector<std::unique_ptr<OpenAlStream>> streams; // by source; null when it plays a whole buffer
    struct ClipBuffer {
        std::shared_ptr<const AudioClip> clip; // held so that the key's address stays this clip's
        ALuint buffer;
    };
    std::unordered_map<const AudioClip*, ClipBuffer> buffers;
    std::vector<int16_t> shortMix;
};

} // namespace eng
