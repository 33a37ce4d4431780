/*
 * Forks a child that decodes the stream and sends the result back through a pipe: first a
 * StreamInfo, then raw interleaved 16-bit samples. Decode reads until the child closes its end,
 * collects its exit status, and only then judges the data: a crash first, next the header, last
 * the samples. RunChild and Decode must agree on this byte layout. Nothing needs sending to the
 * child, because fork gives it its own view of the input bytes.
 */
#include "engine/audio/VorbisSandbox.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace eng {
namespace {

// stb_vorbis takes every byte it needs from this arena instead of the heap and the stack, so a header that
// asks for absurd sizes fails to open instead of exhausting either. Real files need well under 1 MB.
constexpr int DECODER_ARENA_BYTES = 4 << 20;
constexpr int CHUNK_FRAMES = 4096;
constexpr int MAX_SAMPLE_RATE = 768000;

// What the child reports before the samples.
struct StreamInfo {
    int32_t status; // 0: decoded; otherwise stb_vorbis's error on opening
    int32_t channels;
    int32_t sampleRate;
};

bool WriteAll(int fd, const void* data, size_t size) {
    const auto* p = static_cast<const char*>(data);
    // A pipe may take only part of the data per call, so the rest is sent in further rounds; an
    // interrupted call is simply repeated.
    while (size > 0) {
        const ssize_t n = write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// The child's whole life: decode, stream the result into the pipe, leave without running any of the parent's
// exit handlers.
[[noreturn]] void RunChild(std::span<const uint8_t> bytes, int out) {
    // A crash here must stay quiet: the parent reports it.
    const int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0) dup2(devNull, STDERR_FILENO);
    // Handlers set by the parent are inherited through fork. With the defaults back, a crash ends
    // the child by its signal, which HowItEnded can then read from the status.
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        std::signal(sig, SIG_DFL);

    std::unique_ptr<char[]> arena(new char[DECODER_ARENA_BYTES]);
    stb_vorbis_alloc alloc{arena.get(), DECODER_ARENA_BYTES};
    int error = 0;
    stb_vorbis* vorbis = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, &alloc);
    // A failed open must not report 0, which means decoded, so -1 stands in when the library gives
    // no error code.
    StreamInfo info{vorbis ? 0 : (error != 0 ? error : -1), 0, 0};
    if (vorbis) {
        const stb_vorbis_info v = stb_vorbis_get_info(vorbis);
        info.channels = v.channels;
        info.sampleRate = static_cast<int32_t>(v.sample_rate);
    }
    // The header goes out even when opening failed, so the parent can name the reason. The exit
    // code is still 0, because a refused stream is not a crash.
    if (!WriteAll(out, &info, sizeof info) || !vorbis || info.channels < 1 || info.channels > 2) _exit(0);

    const int64_t maxFrames = VorbisSandbox::MAX_SECONDS * info.sampleRate;
    std::vector<short> chunk(static_cast<size_t>(CHUNK_FRAMES) * info.channels);
    // At 44100 Hz the bound is 1200 * 44100 = 52,920,000 frames. It is tested between chunks, so
    // the last one may run past it by up to 4095 frames.
    for (int64_t done = 0; done < maxFrames;) {
        // The last argument counts shorts over all channels, while the result counts frames.
        const int frames = stb_vorbis_get_samples_short_interleaved(vorbis, info.channels, chunk.data(),
                                                                    static_cast<int>(chunk.size()));
        if (frames <= 0) break;
        if (!WriteAll(out, chunk.data(), static_cast<size_t>(frames) * info.channels * sizeof(short))) break;
        done += frames;
    }
    _exit(0);
}

bool ReadSome(int fd, void* data, size_t size, size_t& got) {
    for (;;) {
        const ssize_t n = read(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got = static_cast<size_t>(n);
        return true;
    }
}

// Everything the child wrote until it closed the pipe (or a bound was reached).
std::vector<char> ReadToEnd(int fd, size_t limit) {
    std::vector<char> data;
    std::vector<char> buffer(1 << 16);
    size_t got = 0;
    while (data.size() < limit && ReadSome(fd, buffer.data(), buffer.size(), got))
        data.insert(data.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(got));
    return data;
}

std::string HowItEnded(int status) {
    if (WIFSIGNALED(status))
        return "the decoder crashed on it (signal " + std::to_string(WTERMSIG(status)) + ")";
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
        return "the decoder failed on it (exit " + std::to_string(WEXITSTATUS(status)) + ")";
    return {};
}

} // namespace

PcmDecodeResult VorbisSandbox::Decode(std::span<const uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX))
        return PcmDecodeResult::Failure("not an Ogg Vorbis file");
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return PcmDecodeResult::Failure(std::string("no pipe for the decoder: ") + strerror(errno));
    const pid_t child = fork();
    if (child < 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        return PcmDecodeResult::Failure(std::string("cannot start the decoder: ") + strerror(errno));
    }
    if (child == 0) {
        close(pipeFds[0]);
        RunChild(bytes, pipeFds[1]);
    }
    // While the parent held a write end itself, the pipe would never report its end and ReadToEnd
    // would hang.
    close(pipeFds[1]);
    // Stereo at the highest rate for the longest time, plus the header: nothing valid is longer.
    const size_t limit =
        sizeof(StreamInfo) + static_cast<size_t>(MAX_SECONDS) * MAX_SAMPLE_RATE * 2 * sizeof(short);
    // Reading must come before waitpid: a child whose pipe is full blocks in write and would never
    // exit.
    std::vector<char> data = ReadToEnd(pipeFds[0], limit);
    close(pipeFds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }

    // Samples may have arrived before a crash; they are thrown away with it.
    const std::string crash = HowItEnded(status);
    if (!crash.empty()) return PcmDecodeResult::Failure(crash);
    if (data.size() < sizeof(StreamInfo)) return PcmDecodeResult::Failure("the decoder gave no answer");
    StreamInfo info;
    std::memcpy(&info, data.data(), sizeof info);
    if (info.status != 0)
        return PcmDecodeResult::Failure("not a decodable Vorbis stream (error " +
                                        std::to_string(info.status) + ")");
    if (info.channels != 1 && info.channels != 2)
        return PcmDecodeResult::Failure(std::to_string(info.channels) +
                                        " channels (only mono and stereo play)");
    if (info.sampleRate <= 0 || info.sampleRate > MAX_SAMPLE_RATE)
        return PcmDecodeResult::Failure("no usable sample rate");

    PcmData pcm;
    pcm.channels = info.channels;
    pcm.sampleRate = info.sampleRate;
    const size_t frameBytes = sizeof(short) * static_cast<size_t>(info.channels);
    // Division drops an incomplete last frame: 10 stereo bytes after the header hold 2 frames of 4
    // bytes, and 2 bytes are left out.
    const size_t frames = (data.size() - sizeof info) / frameBytes;
    if (frames == 0) return PcmDecodeResult::Failure("no samples");
    pcm.samples.resize(frames * static_cast<size_t>(info.channels));
    std::memcpy(pcm.samples.data(), data.data() + sizeof info, frames * frameBytes);
    std::string warning;
    if (static_cast<int64_t>(frames) >= MAX_SECONDS * info.sampleRate)
        warning = "longer than " + std::to_string(MAX_SECONDS / 60) + " minutes; cut there";
    return {std::move(pcm), {}, warning};
}

} // namespace eng
