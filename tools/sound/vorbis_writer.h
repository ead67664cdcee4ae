// Encodes interleaved float samples at 44100 Hz into an Ogg Vorbis file with libvorbisenc. The
// stream serial number comes from the file name, so the same samples always give the same bytes.
#pragma once

#include <string>
#include <vector>

class VorbisWriter {
public:
    // Writes beside the target and renames at the end, so a failed run leaves no half file.
    static bool Write(const std::string& path, const std::vector<float>& samples, int channels,
                      float quality);
};
