// Fuzzes the progress file as the game reads it at start: the input is "qvlevel.raw" in the
// documents folder, and a new world is built over it. The progress is never negative, and the file
// is rewritten with 0 exactly when it held no positive progress; otherwise it is left as it was.
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/graphic.h"
#include "engine/system.h"
#include "game/common/field.h"
#include "game/world/world.h"
#include "tools/fuzz/fuzz_input.h"

namespace {
std::string ProgressPath() {
    return std::string(KSystem::GetDocumentsFolder()) + "/qvlevel.raw";
}

std::string Contents(const std::string& path) {
    std::string bytes;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char chunk[256];
        for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
            bytes.append(chunk, n);
        std::fclose(file);
    }
    return bytes;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    KSystem::Init();
    KGraphic::SetScreenSize(kFieldWidth, kFieldHeight, 32);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = ProgressPath();
    const std::string input(reinterpret_cast<const char*>(data), size);
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        if (size)
            std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    int32_t stored = 0;
    if (size >= 4)
        stored = static_cast<int32_t>(uint32_t(data[0]) | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16 |
                                      uint32_t(data[3]) << 24);
    CWorld* world = new CWorld;
    Check(world->Progress >= 0);
    Check(world->Progress == (stored > 0 ? stored : 0));
    Check(Contents(path) == (stored > 0 ? input : std::string(4, '\0')));
    Check(world->LevelNames.size() == world->LevelTexts.size());
    delete world;
    return 0;
}
