// The level store's files. Both are outside input or precious: reading is bounded, and the
// progress is replaced by rename so that it is never lost half-written.
#include "game/world/level_store.h"

#include <cerrno>
#include <cstdint>
#include <unistd.h>

void ReadExtraLevels(std::FILE* file, std::vector<std::string>& texts) {
    for (;;) {
        // Room for a full line and its carriage return; anything beyond that is a line too long.
        std::string line;
        int c = EOF;
        bool ended = false;
        // The bound lets in 3000 characters, one over the limit, so a line of 2999 and its
        // carriage return fits whole.
        while (line.size() <= kMaxExtraLevelLength) {
            c = std::fgetc(file);
            if (c == EOF || c == '\n') {
                ended = true;
                break;
            }
            line.push_back(static_cast<char>(c));
        }
        // Here the line holds 3000 characters, so back() is valid. If the last is a carriage
        // return, one more read tells whether the line really ends there.
        if (!ended && line.back() == '\r') {
            c = std::fgetc(file);
            ended = c == '\n' || c == EOF;
        }
        if (ended && !line.empty() && line.back() == '\r')
            line.pop_back();
        // The rest of an overlong line stays unread; going on would take it for another level.
        if (!ended) {
            line.resize(kMaxExtraLevelLength);
            texts.push_back(line);
            return;
        }
        // A line holding just a carriage return is empty by now too, and so is the end of the file
        // after a final line feed.
        if (line.empty())
            return;
        texts.push_back(line);
        if (c == EOF)
            return;
    }
}

void ReadExtraLevelFile(const std::string& path, std::vector<std::string>& texts) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return;
    ReadExtraLevels(file, texts);
    std::fclose(file);
}

int ReadProgressFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return 0;
    unsigned char bytes[4] = {};
    const size_t got = std::fread(bytes, 1, sizeof bytes, file);
    std::fclose(file);
    if (got != sizeof bytes)
        return 0;
    // Widening before the shift keeps the top byte out of a signed int's sign bit. Bytes 2, 1, 0,
    // 0 give 2 + 256 = 258.
    const uint32_t value = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
    return static_cast<int32_t>(value);
}

bool WriteProgressFile(const std::string& path, int value) {
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return false;
    const uint32_t bits = static_cast<uint32_t>(value);
    const unsigned char bytes[4] = {static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
                                    static_cast<unsigned char>(bits >> 16),
                                    static_cast<unsigned char>(bits >> 24)};
    // The first failure is the reason reported; the steps after it still run, to close the file.
    int reason = 0;
    // EIO stands in when errno is 0, so a failed step always leaves a nonzero reason.
    auto step = [&reason](bool done) {
        if (!done && reason == 0)
            reason = errno ? errno : EIO;
    };
    step(std::fwrite(bytes, 1, sizeof bytes, file) == sizeof bytes);
    step(std::fflush(file) == 0);
    // fflush hands the bytes to the system and fsync then pushes them to the disk, both before the
    // rename makes this file the current one.
    step(::fsync(fileno(file)) == 0);
    step(std::fclose(file) == 0);
    if (reason == 0)
        step(std::rename(temporary.c_str(), path.c_str()) == 0);
    if (reason != 0) {
        std::remove(temporary.c_str());
        // remove may change errno, so the first failure's reason is put back for the caller.
        errno = reason;
        return false;
    }
    return true;
}

std::string LevelNameOf(const std::string& text, int index) {
    const size_t tag = text.find("&name=", 1);
    if (tag != std::string::npos)
        return text.substr(text.rfind('=') + 1);
    // Index 0 gives "Level 1"; 32 bytes hold the longest int with room to spare.
    char name[32];
    std::snprintf(name, sizeof name, "Level %i", index + 1);
    return name;
}
