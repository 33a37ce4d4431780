/*
 * Turns Ogg Vorbis bytes held in memory into a checked track, and a track into 16-bit samples.
 * Open scans the pages, then runs a short-lived OggStream to learn the format and length that it
 * writes into the track. Decode runs a stream to its end and collects what it reads. The decoder
 * gets at the bytes through callbacks that move the stream's own cursor, so streams sharing a
 * track don't disturb each other. A stream that has failed stays failed: Read then returns 0 and
 * Seek false.
 */
#include "engine/audio/OggReader.h"

#include "engine/audio/OggPageScanner.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <utility>

// The header's ready-made callback sets are static objects every file that includes it would carry unused.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace eng {
namespace {

// A run of holes this long in the data means nothing more is coming out of it.
constexpr int MAX_HOLES_IN_A_ROW = 16;
constexpr int DECODE_CHUNK_FRAMES = 4096;

// Follows fread: the result counts whole items, and a tail shorter than one item is left unread.
// With 10 bytes left and items of 4, it copies 8 and returns 2. The size check also keeps the
// division below from dividing by zero.
size_t ReadBytes(void* into, size_t size, size_t count, void* source) {
    auto& cursor = *static_cast<OggByteCursor*>(source);
    const std::vector<uint8_t>& bytes = *cursor.bytes;
    if (size == 0 || cursor.pos >= bytes.size()) return 0;
    const size_t items = std::min(count, (bytes.size() - cursor.pos) / size);
    std::memcpy(into, bytes.data() + cursor.pos, items * size);
    cursor.pos += items * size;
    return items;
}

int SeekBytes(void* source, ogg_int64_t offset, int whence) {
    auto& cursor = *static_cast<OggByteCursor*>(source);
    const auto size = static_cast<ogg_int64_t>(cursor.bytes->size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR)
        base = static_cast<ogg_int64_t>(cursor.pos);
    else if (whence == SEEK_END)
        base = size;
    else if (whence != SEEK_SET)
        return -1;
    // Compared by subtraction, so a huge offset cannot overflow a sum. In 100 bytes with the
    // cursor at 40, a relative seek may go from -40 to 60; landing exactly on the end is allowed.
    // A refused seek leaves the cursor where it was.
    if (offset > size - base || offset < -base) return -1;
    cursor.pos = static_cast<size_t>(base + offset);
    return 0;
}

long TellBytes(void* source) {
    return static_cast<long>(static_cast<OggByteCursor*>(source)->pos);
}

// There is no close callback: the bytes belong to the track, so ov_clear has nothing to close.
const ov_callbacks MEMORY_CALLBACKS = {ReadBytes, SeekBytes, nullptr, TellBytes};

std::string OpenError(int code) {
    switch (code) {
    case OV_ENOTVORBIS:
        return "not a decodable Vorbis stream (no Vorbis data)";
    case OV_EBADHEADER:
        return "not a decodable Vorbis stream (its headers are broken)";
    case OV_EVERSION:
        return "not a decodable Vorbis stream (an unknown Vorbis version)";
    default:
        return "not a decodable Vorbis stream (error " + std::to_string(code) + ")";
    }
}

} // namespace

// The cursor points into the track's bytes and the decoder keeps the cursor's address, so the
// stream must stay where it was built. The track member is declared before the cursor and is
// therefore already set when its bytes are taken.
OggStream::OggStream(std::shared_ptr<const OggTrack> source)
    : track(std::move(source)), cursor{&track->bytes, 0}, file(std::make_unique<OggVorbis_File>()) {
    // TellBytes reports positions as a long, so a track whose size would not fit in one is refused
    // before the decoder opens it.
    if (track->bytes.empty() || track->bytes.size() > static_cast<size_t>(LONG_MAX)) {
        Fail("not an Ogg Vorbis file");
        return;
    }
    const int status = ov_open_callbacks(&cursor, file.get(), nullptr, 0, MEMORY_CALLBACKS);
    if (status != 0) {
        Fail(OpenError(status));
        return;
    }
    // Kept apart from ok: a stream that opens but fails a later check still holds decoder memory,
    // which the destructor must release.
    opened = true;
    const vorbis_info* info = ov_info(file.get(), -1);
    if (!info) {
        Fail(OpenError(OV_EBADHEADER));
        return;
    }
    channels = info->channels;
    sampleRate = static_cast<int>(std::min<long>(info->rate, INT_MAX));
    // Chained streams play as one only when every link sounds alike: the samples come out interleaved.
    for (long link = 1; link < ov_streams(file.get()); ++link) {
        const vorbis_info* other = ov_info(file.get(), static_cast<int>(link));
        if (!other || other->channels != info->channels || other->rate != info->rate) {
            Fail("its chained streams differ in channels or sample rate");
            return;
        }
    }
    // The total is negative when the decoder cannot tell it; that becomes 0, which Open turns down
    // as having no samples.
    const ogg_int64_t total = ov_pcm_total(file.get(), -1);
    headerFrames = total > 0 ? total : 0;
    // While Open is probing, the track's format is still zero and there is nothing to compare.
    // Later streams must match what the probe found, since callers size their buffers by the
    // track.
    if (track->channels != 0 && (track->channels != channels || track->sampleRate != sampleRate)) {
        Fail("the decoder disagrees with the track about its format");
        return;
    }
    ok = true;
}

OggStream::~OggStream() {
    if (opened) ov_clear(file.get());
}

bool OggStream::Fail(std::string why) {
    ok = false;
    error = std::move(why);
    return false;
}

int OggStream::Read(int16_t* out, int frames) {
    if (!ok || frames <= 0 || channels <= 0) return 0;
    const int64_t limit = track->frames > 0 ? track->frames : headerFrames;
    // The track's own length is the limit, so one that Open shortened ends there even though more
    // data follows. With 10000 frames and the position at 9000, a request for 4096 becomes 1000;
    // at the end it becomes 0.
    frames = static_cast<int>(std::min<int64_t>(frames, std::max<int64_t>(limit - position, 0)));
    const int frameBytes = channels * static_cast<int>(sizeof(int16_t));
    const int bigEndian = std::endian::native == std::endian::big ? 1 : 0;
    int done = 0;
    int holes = 0;
    while (done < frames) {
        int link = 0;
        char* into = reinterpret_cast<char*>(out + static_cast<ptrdiff_t>(done) * channels);
        // One call may give fewer bytes than asked for, hence the loop. The arguments 2 and 1 ask
        // for 16-bit signed samples.
        const long got = ov_read(file.get(), into, (frames - done) * frameBytes, bigEndian, 2, 1, &link);
        // A hole is a gap the decoder can carry on after, so up to 15 in a row are skipped. The
        // sixteenth falls through to the failure below; any decoded data starts the count again.
        if (got == OV_HOLE && ++holes < MAX_HOLES_IN_A_ROW) continue;
        if (got < 0) {
            Fail("the decoder failed at sample " + std::to_string(position + done) + " (error " +
                 std::to_string(got) + ")");
            break;
        }
        if (got == 0) break;
        holes = 0;
        done += static_cast<int>(got / frameBytes);
    }
    // Frames decoded before a failure still count and are returned. The caller sees the failure as
    // a 0 from the next call, and through Ok.
    position += done;
    return done;
}

bool OggStream::Seek(int64_t frame) {
    if (!ok) return false;
    const int64_t limit = track->frames > 0 ? track->frames : headerFrames;
    // The limit itself is a valid target: the next Read then returns 0.
    frame = std::clamp<int64_t>(frame, 0, limit);
    const int status = ov_pcm_seek(file.get(), frame);
    if (status != 0) return Fail("the decoder cannot seek to sample " + std::to_string(frame));
    position = frame;
    return true;
}

OggOpenResult OggReader::Open(std::vector<uint8_t> bytes) {
    if (bytes.size() < 4) return {nullptr, "not an Ogg Vorbis file", {}};
    const OggScan scan = OggPageScanner::Scan(bytes);
    // Whole pages before a cut are still worth playing; damage anywhere else refuses the file.
    const bool cutShort = scan.error.find("cut short") != std::string::npos;
    if (!scan.error.empty() && (!cutShort || scan.validBytes == 0)) return {nullptr, scan.error, {}};
    bytes.resize(scan.validBytes);

    auto track = std::make_shared<OggTrack>();
    track->bytes = std::move(bytes);
    int64_t frames = 0;
    {
        // The probe lives in its own block so that its decoder is closed before the track is
        // finished and handed out.
        OggStream probe(track);
        if (!probe.Ok()) return {nullptr, probe.Error(), {}};
        track->channels = probe.Channels();
        track->sampleRate = probe.SampleRate();
        frames = probe.HeaderFrames();
    }
    if (track->channels != 1 && track->channels != 2)
        return {nullptr, std::to_string(track->channels) + " channels (only mono and stereo play)", {}};
    if (track->sampleRate <= 0 || track->sampleRate > MAX_SAMPLE_RATE)
        return {nullptr, "no usable sample rate", {}};
    if (frames <= 0) return {nullptr, "no samples", {}};

    std::string warning;
    if (cutShort) warning = scan.error + "; playing the whole pages before it";
    // At 44100 Hz this is 1200 * 44100 = 52,920,000 frames. The bytes stay whole; the frame count
    // is what makes streams stop there. This warning replaces one about a cut file.
    const int64_t longest = MAX_SECONDS * track->sampleRate;
    if (frames > longest) {
        frames = longest;
        warning = "longer than " + std::to_string(MAX_SECONDS / 60) + " minutes; cut there";
    }
    track->frames = frames;
    return {std::move(track), {}, std::move(warning)};
}

PcmDecodeResult OggReader::Decode(const OggTrack& track) {
    // The stream shares the track; this one is only borrowed for the call.
    OggStream stream(std::shared_ptr<const OggTrack>(&track, [](const OggTrack*) {}));
    if (!stream.Ok()) return PcmDecodeResult::Failure(stream.Error());
    PcmData pcm;
    pcm.channels = track.channels;
    pcm.sampleRate = track.sampleRate;
    // Grown as the samples come, not sized by the headers: a damaged length must not cost its memory.
    std::vector<int16_t> chunk(static_cast<size_t>(DECODE_CHUNK_FRAMES) *
                               static_cast<size_t>(track.channels));
    for (;;) {
        const int got = stream.Read(chunk.data(), DECODE_CHUNK_FRAMES);
        if (got <= 0) break;
        pcm.samples.insert(pcm.samples.end(), chunk.begin(),
                           chunk.begin() + static_cast<ptrdiff_t>(got) * track.channels);
    }
    // An error with nothing decoded is a failure, while an error after some samples keeps them and
    // becomes a warning.
    if (pcm.samples.empty())
        return PcmDecodeResult::Failure(stream.Ok() ? std::string("no samples") : stream.Error());
    std::string warning;
    if (!stream.Ok()) warning = stream.Error() + "; playing the samples before it";
    return {std::move(pcm), {}, std::move(warning)};
}

PcmDecodeResult OggReader::Decode(std::span<const uint8_t> bytes) {
    OggOpenResult opened = Open(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    if (!opened.track) return PcmDecodeResult::Failure(opened.error);
    PcmDecodeResult result = Decode(*opened.track);
    // A warning from decoding wins; the one from opening is passed on when decoding had none.
    if (result.pcm && result.warning.empty()) result.warning = opened.warning;
    return result;
}

} // namespace eng
