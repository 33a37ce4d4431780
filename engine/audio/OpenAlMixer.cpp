/*
 * Plays clips through OpenAL, either on the default sound device or on a loopback device whose mix
 * is rendered into memory on request. Sources are created as needed up to a cap and handed out as
 * indexes; the sources, their in-use flags and their streams are parallel lists under that index.
 * Start gives a source either a whole clip in one buffer or a stream for a long track, and later
 * calls go to the stream when there is one. A caller acquires a source, starts it, polls
 * HasStopped and releases it. Streams need Refill while they play; Render does that itself.
 */
#include "engine/audio/OpenAlMixer.h"

#include <algorithm>
#include <climits>

namespace eng {
namespace {

// A loopback mix is made in pieces this long, the streams topped up between them: even at the highest pitch a
// piece takes less of a stream than its queue holds.
constexpr int64_t RENDER_PIECE_FRAMES = 1024;

template <typename Fn> Fn DeviceProc(ALCdevice* device, const char* name) {
    return reinterpret_cast<Fn>(alcGetProcAddress(device, name));
}

std::vector<int16_t> DuplicateChannel(const std::vector<int16_t>& mono) {
    std::vector<int16_t> stereo;
    stereo.reserve(mono.size() * 2);
    for (int16_t s : mono)
        stereo.insert(stereo.end(), {s, s});
    return stereo;
}

} // namespace

OpenAlMixer::OpenAlMixer(ALCdevice* dev, bool isLoopback, LoopbackFormat sampleFormat, int sourceCap)
    : device(dev), loopback(isLoopback), format(sampleFormat), maxSources(sourceCap) {}

std::unique_ptr<OpenAlMixer> OpenAlMixer::OpenDevice(int maxSources, std::string& error) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        error = "no sound device could be opened";
        return nullptr;
    }
    // From here the mixer owns the device, so returning early on a failure closes it through the
    // destructor.
    std::unique_ptr<OpenAlMixer> mixer(new OpenAlMixer(device, false, LoopbackFormat::Float32, maxSources));
    if (!mixer->CreateContext(error)) return nullptr;
    return mixer;
}

std::unique_ptr<OpenAlMixer> OpenAlMixer::OpenLoopback(int maxSources, LoopbackFormat format,
                                                       std::string& error) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        error = "OpenAL has no loopback device (ALC_SOFT_loopback)";
        return nullptr;
    }
    auto openLoopback = DeviceProc<LPALCLOOPBACKOPENDEVICESOFT>(nullptr, "alcLoopbackOpenDeviceSOFT");
    ALCdevice* device = openLoopback ? openLoopback(nullptr) : nullptr;
    if (!device) {
        error = "the loopback device could not be opened";
        return nullptr;
    }
    std::unique_ptr<OpenAlMixer> mixer(new OpenAlMixer(device, true, format, maxSources));
    // Looked up on the opened device, since Render calls it for that device.
    mixer->renderSamples = DeviceProc<LPALCRENDERSAMPLESSOFT>(device, "alcRenderSamplesSOFT");
    if (!mixer->renderSamples) {
        error = "the loopback device cannot render";
        return nullptr;
    }
    if (!mixer->CreateContext(error)) return nullptr;
    return mixer;
}

bool OpenAlMixer::CreateContext(std::string& error) {
    // Name and value pairs, ended by the 0 pushed below. Both kinds ask for the full cap because
    // any mix of mono and stereo sources may play at once.
    std::vector<ALCint> attributes = {ALC_MONO_SOURCES, maxSources, ALC_STEREO_SOURCES, maxSources};
    if (loopback) {
        // The loopback mix must carry the gains asked for and nothing else: no limiter squashing peaks and no
        // head-related filtering colouring the sound.
        const ALCint type = format == LoopbackFormat::Float32 ? ALC_FLOAT_SOFT : ALC_SHORT_SOFT;
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             type, ALC_FREQUENCY, LOOPBACK_RATE, ALC_HRTF_SOFT, ALC_FALSE,
                                             ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE});
    }
    attributes.push_back(0);
    context = alcCreateContext(device, attributes.data());
    if (!context) {
        error = "OpenAL refused a context (error " + std::to_string(alcGetError(device)) + ")";
        return false;
    }
    Bind();
    // The game places no sound in space: every source sits on the listener and is heard at its own gain.
    alDistanceModel(AL_NONE);
    directChannels = alIsExtensionPresent("AL_SOFT_direct_channels");
    // Clears an error left by the calls above. OpenAL holds an error until it is read, so an old
    // one would be blamed on whichever call is checked next.
    alGetError();
    return true;
}

// The order matters. Streams go while the context is current, sources let go of their buffers
// before these are deleted, because OpenAL refuses to delete a buffer in use, and the context goes
// before its device. Without a context just the device is closed.
OpenAlMixer::~OpenAlMixer() {
    if (context) {
        Bind();
        streams.clear();
        for (ALuint source : sources) {
            alSourceStop(source);
            alSourcei(source, AL_BUFFER, 0);
        }
        if (!sources.empty()) alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
        for (auto& [clip, entry] : buffers)
            alDeleteBuffers(1, &entry.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    alcCloseDevice(device);
}

// OpenAL calls act on the current context, so methods that make them bind first, in case another
// mixer's context is current. The comparison avoids needless switches.
void OpenAlMixer::Bind() const {
    if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
}

// Reuses the first free source before creating one, and returns -1 at the cap or when OpenAL has
// no more to give. The three lists grow together, so an index stays valid for as long as the mixer
// lives.
int OpenAlMixer::AcquireSource() {
    for (size_t i = 0; i < sources.size(); ++i) {
        if (!sourceInUse[i]) {
            sourceInUse[i] = true;
            return static_cast<int>(i);
        }
    }
    if (static_cast<int>(sources.size()) >= maxSources) return -1;
    Bind();
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return -1;
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    sources.push_back(source);
    sourceInUse.push_back(true);
    streams.emplace_back();
    return static_cast<int>(sources.size() - 1);
}

// The stream goes first, while its source still exists. Detaching the buffer leaves the source
// empty for the next user; the OpenAL source itself is kept for reuse.
void OpenAlMixer::ReleaseSource(int source) {
    Bind();
    streams[source].reset();
    alSourceStop(sources[source]);
    alSourceRewind(sources[source]);
    alSourcei(sources[source], AL_BUFFER, 0);
    sourceInUse[source] = false;
}

// Uploads a clip once and finds it again by its address, so many voices can share one buffer.
// Returns 0, which names no buffer in OpenAL, when the clip is too large or an OpenAL call fails.
ALuint OpenAlMixer::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    auto found = buffers.find(clip.get());
    if (found != buffers.end()) return found->second.buffer;
    // A mono clip placed in space comes out of each speaker some decibels down (the panning law); a 2D game
    // wants it at full level on both sides, so mono is handed to OpenAL as identical left and right.
    const bool widen = clip->Channels() == 1 && directChannels;
    const std::vector<int16_t> widened = widen ? DuplicateChannel(clip->Samples()) : std::vector<int16_t>{};
    const auto& samples = widen ? widened : clip->Samples();
    // OpenAL takes the size in bytes as an int. The check comes after widening, which doubles the
    // data: 1000 mono samples become 2000, or 4000 bytes.
    if (samples.size() * sizeof(int16_t) > static_cast<size_t>(INT_MAX)) return 0;
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    const ALenum bufferFormat = clip->Channels() == 2 || widen ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer, bufferFormat, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)),
                 clip->SampleRate());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    buffers.emplace(clip.get(), ClipBuffer{clip, buffer});
    return buffer;
}

// Returns false when the source could not be started; the caller still holds the source and has to
// release it. Gain and pitch are set before playback begins, so the first samples are heard with
// them.
bool OpenAlMixer::Start(int source, const std::shared_ptr<const AudioClip>& clip, float gain, float pitch,
                        bool loop, int64_t offset) {
    Bind();
    const ALuint id = sources[source];
    // A reused source may still have a stream from its last sound. Left in place, it would go on
    // taking the calls meant for the new clip.
    streams[source].reset();
    if (clip->IsStreamed()) {
        alGetError();
        alSourcef(id, AL_GAIN, gain);
        alSourcef(id, AL_PITCH, pitch);
        if (directChannels) alSourcei(id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        auto stream = std::make_unique<OpenAlStream>(id, clip->Track(), directChannels, clip->Name());
        if (!stream->Start(offset, loop)) return false;
        // Stored after a successful start, so a failed stream is destroyed here and Refill does
        // not see it.
        streams[source] = std::move(stream);
        return alGetError() == AL_NO_ERROR;
    }
    const ALuint buffer = BufferFor(clip);
    if (buffer == 0) return false;
    alGetError();
    alSourcei(id, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(id, AL_GAIN, gain);
    alSourcef(id, AL_PITCH, pitch);
    alSourcei(id, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    // Left and right go out as they are in the buffer instead of being placed in space.
    if (directChannels) alSourcei(id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    // Set before playing, so the source begins at this sample instead of jumping there after being
    // heard from the start.
    alSourcei(id, AL_SAMPLE_OFFSET, static_cast<ALint>(offset));
    alSourcePlay(id);
    return alGetError() == AL_NO_ERROR;
}

void OpenAlMixer::SetGain(int source, float gain) {
    Bind();
    alSourcef(sources[source], AL_GAIN, gain);
}

void OpenAlMixer::SetPitch(int source, float pitch) {
    Bind();
    alSourcef(sources[source], AL_PITCH, pitch);
}

void OpenAlMixer::SetLooping(int source, bool loop) {
    Bind();
    if (streams[source])
        streams[source]->SetLooping(loop);
    else
        alSourcei(sources[source], AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

int64_t OpenAlMixer::Offset(int source) {
    Bind();
    if (streams[source]) return streams[source]->Offset();
    ALint offset = 0;
    alGetSourcei(sources[source], AL_SAMPLE_OFFSET, &offset);
    return offset;
}

void OpenAlMixer::SetOffset(int source, int64_t offset) {
    Bind();
    if (streams[source])
        streams[source]->Seek(offset);
    else
        alSourcei(sources[source], AL_SAMPLE_OFFSET, static_cast<ALint>(offset));
}

// A streamed source can also stop because its queue ran dry, so the stream is asked whether the
// sound is really over. For a buffered clip, a source that has not been played yet is in its
// initial state and does not count as stopped.
bool OpenAlMixer::HasStopped(int source) {
    Bind();
    if (streams[source]) return streams[source]->HasEnded();
    ALint state = AL_INITIAL;
    alGetSourcei(sources[source], AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

void OpenAlMixer::Refill() {
    Bind();
    for (auto& stream : streams)
        if (stream) stream->Refill();
}

// Fills the output with interleaved stereo, two floats per frame. A mixer on a real device renders
// nothing here and leaves silence of the asked length. On loopback, playback moves forward by the
// frames rendered, so the caller sets the pace.
void OpenAlMixer::Render(int64_t frames, std::vector<float>& out) {
    out.assign(static_cast<size_t>(frames) * LOOPBACK_CHANNELS, 0.0f);
    if (!loopback || frames <= 0) return;
    if (format == LoopbackFormat::Int16) shortMix.assign(out.size(), 0);
    for (int64_t done = 0; done < frames;) {
        Refill();
        // The last piece takes what remains: 2500 frames are made as 1024, 1024 and 452.
        const int64_t piece = std::min(RENDER_PIECE_FRAMES, frames - done);
        const size_t at = static_cast<size_t>(done) * LOOPBACK_CHANNELS;
        if (format == LoopbackFormat::Float32)
            renderSamples(device, out.data() + at, static_cast<ALCsizei>(piece));
        else
            renderSamples(device, shortMix.data() + at, static_cast<ALCsizei>(piece));
        done += piece;
    }
    // Dividing by 32768 brings 16-bit samples into the float mix's range: -32768 becomes -1.0 and
    // 16384 becomes 0.5, while the highest value, 32767, stays just under 1.
    if (format == LoopbackFormat::Int16)
        std::transform(shortMix.begin(), shortMix.end(), out.begin(),
                       [](int16_t s) { return static_cast<float>(s) / 32768.0f; });
}

} // namespace eng
