/*
 * Encodes a sine wave as Ogg Vorbis in memory. The encoder turns samples into packets, the Ogg
 * stream gathers these into pages, and the pages are appended to the result. The headers go
 * through before the samples, and at the end stream, encoder and settings are cleared in the
 * reverse order of their set-up.
 */
#include "support/Tone.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <numbers>

namespace umbrine {
namespace {

constexpr double kHertz = 400.0;
constexpr float kQuality = 0.3f;

void FlushPages(ogg_stream_state& stream, std::string& bytes) {
    // Flushing also gives out pages that are not full, until no packet data is left.
    for (ogg_page page; ogg_stream_flush(&stream, &page);) {
        bytes.append(page.header, page.header + page.header_len);
        bytes.append(page.body, page.body + page.body_len);
    }
}

void WriteHeaders(vorbis_dsp_state& encoder, ogg_stream_state& stream) {
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
    vorbis_comment_clear(&comment);
}

void WriteTone(vorbis_dsp_state& encoder, ogg_stream_state& stream, int count, int sampleRate) {
    float* samples = vorbis_analysis_buffer(&encoder, count)[0];
    for (int i = 0; i < count; ++i) {
        // At 44100 samples a second, one wave takes 44100 / 400 = 110.25 samples.
        samples[i] = 0.5 * std::sin(2.0 * std::numbers::pi * kHertz * i / sampleRate);
    }
    vorbis_analysis_wrote(&encoder, count);
    // A count of zero marks the end of the input, which lets the encoder finish its last blocks
    // and flag the final packet.
    vorbis_analysis_wrote(&encoder, 0);

    vorbis_block block;
    vorbis_block_init(&encoder, &block);
    for (ogg_packet packet; vorbis_analysis_blockout(&encoder, &block) == 1;) {
        vorbis_analysis(&block, &packet);
        ogg_stream_packetin(&stream, &packet);
    }
    vorbis_block_clear(&block);
}

}  // namespace

std::string ToneOgg(double seconds, int sampleRate) {
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, sampleRate, kQuality);
    vorbis_dsp_state encoder;
    vorbis_analysis_init(&encoder, &info);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string bytes;
    WriteHeaders(encoder, stream);
    // Vorbis audio has to begin on a fresh page, so the header pages are closed before any tone is
    // written.
    FlushPages(stream, bytes);
    // Half a second at 44100 gives 22050 samples.
    WriteTone(encoder, stream, std::lround(seconds * sampleRate), sampleRate);
    FlushPages(stream, bytes);

    ogg_stream_clear(&stream);
    vorbis_dsp_clear(&encoder);
    vorbis_info_clear(&info);
    return bytes;
}

}  // namespace umbrine
