// Temporary folders for tests, under the test's own program folder (itself temporary).
#include "tests/support/temp_folder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ftw.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Gives a test a uniquely named folder, fills it by relative file names and deletes the tree with
// a walk that ends at the first entry it cannot remove.
int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) {
    return ::remove(path);
}

void MakeParents(const std::string& file) {
    for (size_t i = 1; i < file.size(); ++i) {
        // Parents are made from the outermost inwards; for one that exists, mkdir fails
        // harmlessly.
        if (file[i] == '/')
            ::mkdir(file.substr(0, i).c_str(), 0755);
    }
}
} // namespace

void RemoveTree(const std::string& path) {
    // Depth-first order empties a folder before its own removal, and FTW_PHYS removes a symbolic
    // link without entering its target.
    if (!path.empty())
        ::nftw(path.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

TempFolder::TempFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/qvtest.XXXXXX";
    char* made = ::mkdtemp(pattern.data());
    // An empty path marks failure, and RemoveTree then does nothing.
    path = made ? made : "";
}

TempFolder::~TempFolder() {
    RemoveTree(path);
}

std::string TempFolder::Write(const std::string& name, const std::string& bytes) const {
    std::string full = File(name);
    MakeParents(full);
    std::ofstream out(full, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return full;
}

std::string TempFolder::Read(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
