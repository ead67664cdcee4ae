// A whole file held in memory with a read cursor: what the WAVE parser and a music stream's
// decoder read, and for an Ogg sample the decoded PCM.
#pragma once

#include <cstdint>
#include <vector>

struct KMemoryFile {
    uint32_t cursor = 0;
    uint32_t size = 0;
    std::vector<unsigned char> bytes;
};
