// The fuzz targets' input files, in a folder made once per process under TMPDIR.
#include "tools/fuzz/fuzz_input.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <unistd.h>

namespace {
// Never destroyed: the folder is removed at exit, after static objects may have gone.
std::set<std::string>& WrittenFiles() {
    static std::set<std::string>* files = new std::set<std::string>;
    return *files;
}

void RemoveFolder();

const std::string& Folder() {
    static const std::string* folder = new std::string([] {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/qv-fuzz.XXXXXX";
        if (!::mkdtemp(pattern.data()))
            std::abort();
        std::atexit(RemoveFolder);
        return pattern;
    }());
    return *folder;
}

void RemoveFolder() {
    for (const std::string& file : WrittenFiles())
        std::remove(file.c_str());
    ::rmdir(Folder().c_str());
}
} // namespace

std::string WriteInputFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
    const std::string path = Folder() + "/" + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file || (size && std::fwrite(data, 1, size, file) != size) || std::fclose(file) != 0)
        std::abort();
    WrittenFiles().insert(path);
    return path;
}
