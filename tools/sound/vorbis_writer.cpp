// Ogg Vorbis encoding: headers first, then the samples in blocks, each page written as it fills.
#include "tools/sound/vorbis_writer.h"

#include <cstdint>
#include <cstdio>
#include <vorbis/vorbisenc.h>

namespace {
// Encodes samples to a temporary file and moves it into place once complete. Write sends the
// headers, then passes the samples through analysis blocks, packets and pages to WritePage. After
// setup, ok carries a failed write out of the loops, so success and failure share one cleanup
// before the rename. NameHash reads only the part after the last slash, so the directory does not
// affect the serial number, and it clears the top bit to keep the number non-negative as an int.
uint32_t NameHash(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    uint32_t h = 2166136261u;
    for (size_t i = slash == std::string::npos ? 0 : slash + 1; i < path.size(); ++i)
        h = (h ^ static_cast<unsigned char>(path[i])) * 16777619u;
    return h & 0x7FFFFFFFu;
}

bool WritePage(FILE* out, const ogg_page& page) {
    return std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), out) ==
               static_cast<size_t>(page.header_len) &&
           std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), out) ==
               static_cast<size_t>(page.body_len);
}
} // namespace

bool VorbisWriter::Write(const std::string& path, const std::vector<float>& samples, int channels,
                         float quality) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, 44100, quality) != 0) {
        vorbis_info_clear(&info);
        std::fprintf(stderr, "%s: the encoder refused %d channel(s) at quality %.2f\n", path.c_str(),
                     channels, quality);
        return false;
    }
    const std::string temporary = path + ".part";
    FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out) {
        vorbis_info_clear(&info);
        std::fprintf(stderr, "%s: cannot be written\n", temporary.c_str());
        return false;
    }

    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", "Quorvant");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, static_cast<int>(NameHash(path)));

    bool ok = true;
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    // Flushing forces the headers out even when they do not fill a page, so that audio data begins
    // on a fresh page, as the Vorbis format requires.
    while (ok && ogg_stream_flush(&stream, &page) != 0)
        ok = WritePage(out, page);

    const size_t frames = samples.size() / static_cast<size_t>(channels);
    const size_t chunk = 1024;
    size_t done = 0;
    bool ended = false;
    while (ok && !ended) {
        // 2500 frames go in as 1024, 1024 and 452; the next pass has n == 0, which tells the
        // encoder that the input is over.
        const size_t n = frames - done < chunk ? frames - done : chunk;
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            // The encoder wants one array per channel, so the interleaved samples are pulled
            // apart: in stereo, frame 5 comes from samples 10 and 11.
            for (size_t i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] =
                        samples[(done + i) * static_cast<size_t>(channels) + static_cast<size_t>(c)];
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            done += n;
        }
        // One chunk may complete no block or several, so each stage is drained before more samples
        // go in.
        while (ok && vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (ok && vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ok && ogg_stream_pageout(&stream, &page) != 0) {
                    ok = WritePage(out, page);
                    if (ogg_page_eos(&page))
                        ended = true;
                }
            }
        }
        if (n == 0 && !ended) {
            // The last packets may not fill a page; the end of stream flushes them.
            while (ok && ogg_stream_flush(&stream, &page) != 0)
                ok = WritePage(out, page);
            ended = true;
        }
    }

    // The block and the encoder state refer to info, so info is cleared last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // fclose stands first so that it runs even after an error, and its result counts because
    // buffered data may fail to reach the disk only then.
    ok = std::fclose(out) == 0 && ok;
    if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        std::fprintf(stderr, "%s: writing failed\n", path.c_str());
        return false;
    }
    return true;
}
