// Ogg Vorbis encoding: headers first, then the samples in blocks, each page appended as it fills.
#include "tools/sound/vorbis_writer.h"

#include <cstdint>
#include <cstdio>
#include <vorbis/vorbisenc.h>

namespace {
// 32-bit FNV-1a over the part of the path after the last '/', so "a/x.ogg" and "b/x.ogg" get the
// same serial. The final mask clears the top bit, keeping the result non-negative as an int.
int NameHash(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    uint32_t h = 2166136261u;
    // The cast to unsigned char stops bytes above 127 from sign-extending into the upper bits of
    // the hash where char is signed.
    for (size_t i = slash == std::string::npos ? 0 : slash + 1; i < path.size(); ++i)
        h = (h ^ static_cast<unsigned char>(path[i])) * 16777619u;
    return static_cast<int>(h & 0x7FFFFFFFu);
}

// Copies the page at once, since its pointers refer to the stream's own memory and hold only until
// the next call on that stream.
void AppendPage(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
}

// The encoder's state from the headers to the last page.
class Encoder {
public:
    // The info must already be set up for encoding and must outlive this object, because the dsp
    // state keeps a pointer to it.
    Encoder(vorbis_info& info, int serial) {
        vorbis_comment_init(&comment);
        vorbis_comment_add_tag(&comment, "TITLE", "Quorvant");
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, serial);
    }
    // Tears down in reverse order of construction, the block before the dsp state it was made
    // from.
    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // The three headers, alone on their pages.
    void Headers(std::string& out) {
        ogg_packet header, headerComment, headerCode;
        vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
        ogg_stream_packetin(&stream, &header);
        ogg_stream_packetin(&stream, &headerComment);
        ogg_stream_packetin(&stream, &headerCode);
        ogg_page page;
        // Flushing forces out pages that are not yet full, so the first audio packet starts on a
        // fresh page, as Vorbis in Ogg requires.
        while (ogg_stream_flush(&stream, &page) != 0)
            AppendPage(out, page);
    }

    // Frames from first on, at most one block's worth; none ends the stream. False once it ended.
    bool Block(const std::vector<float>& samples, int channels, size_t first, size_t frames,
               std::string& out) {
        if (frames == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            // The library wants one array per channel. In stereo with first = 1024, i = 2 and c =
            // 1, the sample read is (1024 + 2) * 2 + 1 = 2053.
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(frames));
            for (size_t i = 0; i < frames; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] =
                        samples[(first + i) * static_cast<size_t>(channels) + static_cast<size_t>(c)];
            vorbis_analysis_wrote(&dsp, static_cast<int>(frames));
        }
        bool ended = false;
        // The encoder holds input back until it can form a block, so a call may yield no packets,
        // or several.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // No packet is taken here because the bitrate layer hands them out below.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    AppendPage(out, page);
                    ended = ended || ogg_page_eos(&page);
                }
            }
        }
        if (frames == 0 && !ended) {
            // The last packets may not fill a page; the end of the stream flushes them.
            ogg_page page;
            while (ogg_stream_flush(&stream, &page) != 0)
                AppendPage(out, page);
            // Guarantees that a call with no frames returns false, which is what stops the loop in
            // Encode.
            ended = true;
        }
        return !ended;
    }

private:
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
};
} // namespace

std::string VorbisWriter::Encode(const std::vector<float>& samples, int channels, long rate, float quality,
                                 int serial) {
    vorbis_info info;
    vorbis_info_init(&info);
    std::string out;
    if (channels > 0 && vorbis_encode_init_vbr(&info, channels, rate, quality) == 0) {
        // Scoped inside the if so that the encoder is destroyed before vorbis_info_clear runs.
        Encoder encoder(info, serial);
        encoder.Headers(out);
        // An incomplete last frame is dropped: 5 stereo samples give 2 frames.
        const size_t frames = samples.size() / static_cast<size_t>(channels);
        constexpr size_t kChunk = 1024;
        size_t done = 0;
        // 2500 frames go in as 1024, 1024 and 452, then a call with 0 closes the stream. Empty
        // input goes straight to that closing call, after the headers.
        for (bool more = true; more;) {
            const size_t n = frames - done < kChunk ? frames - done : kChunk;
            more = encoder.Block(samples, channels, done, n, out);
            done += n;
        }
    }
    vorbis_info_clear(&info);
    return out;
}

bool VorbisWriter::Write(const std::string& path, const std::vector<float>& samples, int channels,
                         float quality) {
    const std::string bytes = Encode(samples, channels, 44100, quality, NameHash(path));
    if (bytes.empty()) {
        std::fprintf(stderr, "%s: the encoder refused %d channel(s) at quality %.2f\n", path.c_str(),
                     channels, quality);
        return false;
    }
    const std::string temporary = path + ".part";
    FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out) {
        std::fprintf(stderr, "%s: cannot be written\n", temporary.c_str());
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // fclose comes first so the file is closed even after a short write, and because buffered data
    // may only fail to reach the disk there. The rename runs only if both succeeded.
    if (std::fclose(out) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        std::fprintf(stderr, "%s: writing failed\n", path.c_str());
        return false;
    }
    return true;
}
