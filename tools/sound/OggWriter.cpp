/*
 * Encodes stereo samples into an Ogg Vorbis file held in memory. Samples go into libvorbis in
 * blocks, the packets it yields go into the Ogg stream, and finished pages are appended to one
 * byte vector. The calls must come in the order WriteHeaders, Write for each block, Finish,
 * TakeBytes.
 */
#include "tools/sound/OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace hogsound {

namespace {

constexpr int BLOCK_FRAMES = 1024;

// Owns the libvorbis and libogg state for one encode and frees it on every way out.
class VorbisEncoder {
public:
    VorbisEncoder(int sampleRate, float quality) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, 2, sampleRate, quality) != 0) {
            // The destructor does not run when the constructor throws, so the one thing set up so
            // far is freed here.
            vorbis_info_clear(&info);
            throw std::runtime_error("libvorbis refused the encoder settings");
        }
        vorbis_comment_init(&comment);
        vorbis_comment_add_tag(&comment, "ENCODER", "hogsound");
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, OGG_SERIAL);
    }
    // Clears in the reverse order of setup, because the block depends on the dsp state and that on
    // info.
    ~VorbisEncoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    void WriteHeaders() {
        ogg_packet id, commentPacket, codebooks;
        vorbis_analysis_headerout(&dsp, &comment, &id, &commentPacket, &codebooks);
        ogg_stream_packetin(&stream, &id);
        ogg_stream_packetin(&stream, &commentPacket);
        ogg_stream_packetin(&stream, &codebooks);
        // The audio must start on a fresh page, as the Vorbis mapping into Ogg requires.
        while (ogg_stream_flush(&stream, &page) != 0)
            AppendPage();
    }

    // The count must be above zero, since libvorbis takes a count of 0 as the end of the stream.
    void Write(const StereoSamples& samples, size_t first, size_t count) {
        // The buffer belongs to libvorbis; the call to vorbis_analysis_wrote below tells it how
        // many frames were filled in.
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
        for (size_t i = 0; i < count; ++i) {
            buffer[0][i] = std::clamp(samples.left[first + i], -1.0f, 1.0f);
            buffer[1][i] = std::clamp(samples.right[first + i], -1.0f, 1.0f);
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        Drain();
    }

    // Marks the end of the input, which makes libvorbis give out its last blocks and flag the
    // final packet.
    void Finish() {
        vorbis_analysis_wrote(&dsp, 0);
        Drain();
    }

    // Leaves the encoder without its bytes, so it is called last.
    std::vector<uint8_t> TakeBytes() { return std::move(bytes); }

private:
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    ogg_page page;
    std::vector<uint8_t> bytes;

    void AppendPage() {
        // The page only points into memory of the stream, so its header and body are copied before
        // the next page is asked for.
        bytes.insert(bytes.end(), page.header, page.header + page.header_len);
        bytes.insert(bytes.end(), page.body, page.body + page.body_len);
    }

    // Moves on everything that is ready: blocks become packets, packets become pages. It runs
    // after every write, and a block still waiting for more input simply stays for the next call.
    void Drain() {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0)
                    AppendPage();
            }
        }
        // pageout holds back a page that is not yet full; once the final packet is in, flush
        // forces out what remains.
        while (ogg_stream_eos(&stream) != 0 && ogg_stream_flush(&stream, &page) != 0)
            AppendPage();
    }
};

} // namespace

std::vector<uint8_t> EncodeOggVorbis(const StereoSamples& samples, int sampleRate, float quality) {
    VorbisEncoder encoder(sampleRate, quality);
    encoder.WriteHeaders();
    for (size_t first = 0; first < samples.Frames(); first += BLOCK_FRAMES)
        encoder.Write(samples, first, std::min<size_t>(BLOCK_FRAMES, samples.Frames() - first));
    encoder.Finish();
    return encoder.TakeBytes();
}

} // namespace hogsound
