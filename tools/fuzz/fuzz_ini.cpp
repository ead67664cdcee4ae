// Fuzzes the INI reader. The input's first three bytes give the lengths of a section and a key and
// the size of the value buffer; those two names follow, and the rest is the file, loaded from disk.
// Besides that question, every "[section]" and every "key=" found in the file are asked for.
// The value buffer is exactly its size on the heap, so a byte written past it is a finding.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ini_file.h"
#include "tools/fuzz/fuzz_input.h"

namespace {
bool Ask(const KIniFile& ini, const std::string& section, const std::string& key, int outSize) {
    std::unique_ptr<char[]> out(new char[static_cast<size_t>(outSize)]);
    std::memset(out.get(), 'x', static_cast<size_t>(outSize));
    const bool found = ini.GetValue(section.c_str(), key.c_str(), out.get(), outSize);
    if (outSize <= 1) {
        Check(!found && (outSize == 0 || out[0] == 'x'));
        return found;
    }
    // Zero-filled first, so the value is always terminated within the buffer. (A value may hold
    // zero bytes of its own: the file is copied as bytes.)
    Check(out[outSize - 1] == 0);
    const size_t length = strnlen(out.get(), static_cast<size_t>(outSize));
    Check(found || length == 0);
    if (found)
        Check(std::memchr(out.get(), '\r', length) == nullptr);
    return found;
}

// The names the file itself offers: the text between "[" and "]", and before each "=" back to the
// line's start.
void NamesIn(std::string_view text, std::vector<std::string>& sections, std::vector<std::string>& keys) {
    for (size_t open = text.find('['); open != std::string_view::npos && sections.size() < 8;
         open = text.find('[', open + 1)) {
        const size_t close = text.find(']', open);
        if (close == std::string_view::npos)
            break;
        sections.emplace_back(text.substr(open + 1, close - open - 1));
    }
    for (size_t equals = text.find('='); equals != std::string_view::npos && keys.size() < 8;
         equals = text.find('=', equals + 1)) {
        const size_t start = text.find_last_of("\r\n", equals);
        const size_t from = start == std::string_view::npos ? 0 : start + 1;
        keys.emplace_back(text.substr(from, equals - from));
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3)
        return 0;
    const size_t sectionLength = data[0] % 32, keyLength = data[1] % 32;
    const int outSize = data[2] % 64;
    if (size < 3 + sectionLength + keyLength)
        return 0;
    const char* names = reinterpret_cast<const char*>(data + 3);
    // The reader takes C strings: a name ends at its first zero byte, as a caller's would.
    const std::string section(names, strnlen(names, sectionLength));
    const std::string key(names + sectionLength, strnlen(names + sectionLength, keyLength));
    const uint8_t* file = data + 3 + sectionLength + keyLength;
    const size_t fileSize = size - 3 - sectionLength - keyLength;

    KIniFile ini;
    const bool loaded = ini.Load(WriteInputFile("settings.ini", file, fileSize).c_str());
    Check(loaded == (fileSize > 0));
    Check(ini.GetSize() == static_cast<int>(loaded ? fileSize : 0));
    Ask(ini, section, key, outSize);

    std::vector<std::string> sections{section}, keys{key};
    NamesIn(std::string_view(reinterpret_cast<const char*>(file), fileSize), sections, keys);
    for (const std::string& s : sections)
        for (const std::string& k : keys)
            Ask(ini, s, k, outSize);
    // A second load drops the first file's text first.
    Check(!ini.Load(WriteInputFile("empty.ini", nullptr, 0).c_str()) && ini.GetSize() == 0);
    Check(!Ask(ini, section, key, outSize));
    return 0;
}
