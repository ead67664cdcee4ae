// A settings file of the INI kind, read whole into memory and searched as plain text by section
// and key.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class KIniFile {
public:
    KIniFile() = default;
    bool Load(const char* path);
    // Copies the value of the first "key=" after "[section]" into out (at most outSize - 1 bytes,
    // terminated). out is zero-filled whenever outSize is above 1.
    bool GetValue(const char* section, const char* key, char* out, int outSize) const;

    const std::string& GetPath() const { return path; }
    int GetSize() const { return size; }

private:
    static constexpr size_t kPathBytes = 260;

    std::string path;
    std::unique_ptr<char[]> text; // the whole file and one terminating zero byte; null without a file
    std::int32_t size = 0;
};
