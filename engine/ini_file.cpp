// The INI reader: the whole file in memory, values found by plain text search.
#include "engine/ini_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <string_view>
#include <sys/stat.h>

// The path is kept even when loading fails, but the old text is dropped first, so a failed load
// leaves no earlier settings to be read.
bool KIniFile::Load(const char* newPath) {
    path.assign(newPath ? newPath : "");
    // Only the stored copy is cut, to 259 characters; the file is opened by the full path.
    if (path.size() > kPathBytes - 1)
        path.resize(kPathBytes - 1);
    text.reset();
    size = 0;
    if (!newPath)
        return false;
    FILE* file = std::fopen(newPath, "rb");
    if (!file)
        return false;
    // The length in 64 bits: a file too long for the size member fails instead of wrapping.
    struct stat info;
    // Only a regular file has a size to rely on here; directories and pipes get length 0 and fail
    // below, as an empty file does.
    const bool regular = ::fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode);
    const std::int64_t length = regular ? static_cast<std::int64_t>(info.st_size) : 0;
    if (length <= 0 || length > std::numeric_limits<std::int32_t>::max()) {
        std::fclose(file);
        return false;
    }
    std::unique_ptr<char[]> bytes(new (std::nothrow) char[static_cast<size_t>(length) + 1]);
    if (!bytes) {
        std::fclose(file);
        return false;
    }
    const size_t read = std::fread(bytes.get(), 1, static_cast<size_t>(length), file);
    std::fclose(file);
    // The members are set only after a complete read; on a short one the buffer frees itself.
    if (read != static_cast<size_t>(length))
        return false;
    bytes[static_cast<size_t>(length)] = 0;
    text = std::move(bytes);
    size = static_cast<std::int32_t>(length);
    return true;
}

bool KIniFile::GetValue(const char* section, const char* key, char* out, int outSize) const {
    if (!out || outSize <= 1)
        return false;
    // Cleared first, so each failure below leaves an empty string.
    std::memset(out, 0, static_cast<size_t>(outSize));
    if (!text || !section || !key)
        return false;
    char pattern[256];
    const std::string_view whole(text.get(), static_cast<size_t>(size));
    std::snprintf(pattern, sizeof pattern, "[%s]", section);
    const size_t header = whole.find(pattern);
    if (header == std::string_view::npos)
        return false;
    // The key is searched from the header on, past later headers too.
    std::snprintf(pattern, sizeof pattern, "%s=", key);
    // The match is exact text: case counts, and no space may stand before the equals sign.
    const size_t found = whole.find(pattern, header);
    if (found == std::string_view::npos)
        return false;
    const size_t start = found + std::strlen(pattern);
    // A value ends at the carriage return; one on a last line without it runs to the end of the
    // file.
    size_t end = whole.find('\r', start);
    if (end == std::string_view::npos)
        end = whole.size();
    // A value too long is cut and still counts as found: 640 with outSize 3 gives 64.
    const size_t length = std::min(end - start, static_cast<size_t>(outSize - 1));
    std::memcpy(out, text.get() + start, length);
    out[length] = 0;
    return true;
}
