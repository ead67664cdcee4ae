// The decoder's view of a file held in memory: reads and seeks over ten bytes.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>

#include "tests/support/audio_test_sounds.h"

TEST(AudioMemoryFile, ReadsAndSeeksOverTenBytes) {
    ProbeAudio audio;
    KMemoryFile& file = audio.File();
    file.bytes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    file.size = 10;
    file.cursor = 0;
    unsigned char got[8] = {};
    const size_t reads[] = {4, 4, 2, 0};
    for (size_t expected : reads)
        EXPECT_EQ(KAudio::MemoryRead(got, 1, 4, &audio), expected);
    // The third read put bytes 8 and 9 at the front of the buffer, and the fourth, which returned
    // 0, left them there.
    EXPECT_EQ(got[0], 8);
    EXPECT_EQ(got[1], 9);

    struct Seek {
        uint32_t from;
        ogg_int64_t offset;
        int origin;
        long cursor;
    };
    // A target outside 0 to 10 puts the cursor at the end, even one before the start: from 2, an
    // offset of -5 gives -3 and lands on 10. So does an unknown origin such as 99. In the last
    // row, 5 + INT64_MAX would overflow a signed 64-bit sum.
    const Seek seeks[] = {
        {0, -3, SEEK_END, 7},
        {0, 20, SEEK_SET, 10},
        {2, -5, SEEK_CUR, 10},
        {2, 5, SEEK_CUR, 7},
        {4, 0, 99, 10},
        {0, 10, SEEK_SET, 10},
        {0, -1, SEEK_SET, 10},
        {5, 0x100000003LL, SEEK_SET, 10}, // a far offset is far, not its low 32 bits
        {5, INT64_MAX, SEEK_CUR, 10},
    };
    for (const Seek& s : seeks) {
        file.cursor = s.from;
        EXPECT_EQ(KAudio::MemorySeek(&audio, s.offset, s.origin), 0);
        EXPECT_EQ(KAudio::MemoryTell(&audio), s.cursor) << s.from << " " << s.offset << " " << s.origin;
    }
    file.cursor = 7;
    // Two items of 2 bytes ask for 4, but only 3 remain after offset 7. The result counts bytes,
    // where fread would count one whole item.
    EXPECT_EQ(KAudio::MemoryRead(got, 2, 2, &audio), 3u) << "a read is cut at the end of the file";
    EXPECT_EQ(got[0], 7);
}

TEST(AudioMemoryFile, WithoutASourceEveryCallFails) {
    unsigned char got[4];
    // Cleared first, so a nonzero value afterwards comes from this read.
    errno = 0;
    EXPECT_EQ(KAudio::MemoryRead(got, 1, 4, nullptr), 0u);
    EXPECT_NE(errno, 0) << "the decoder tells a failed read from the end of the file by errno";
    EXPECT_EQ(KAudio::MemorySeek(nullptr, 0, SEEK_SET), -1);
    EXPECT_EQ(KAudio::MemoryTell(nullptr), -1);
    EXPECT_EQ(KAudio::MemoryClose(nullptr), -1);
}
