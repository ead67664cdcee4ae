// Encodes interleaved float samples into Ogg Vorbis with libvorbisenc, for the sound generator's
// files and for the tests' own sounds. The same samples and serial number always give the same bytes.
#pragma once

#include <string>
#include <vector>

class VorbisWriter {
public:
    // The whole stream in memory, or empty when the encoder refuses the channels, rate or quality.
    // Streams of different serial numbers put one after the other make a chained file.
    static std::string Encode(const std::vector<float>& samples, int channels, long rate, float quality,
                              int serial);
    // A file at 44100 Hz whose serial number comes from the file name. Writes beside the target and
    // renames at the end, so a failed run leaves no half file.
    static bool Write(const std::string& path, const std::vector<float>& samples, int channels,
                      float quality);
};
