// The program folder, paths, documents folder, clock, message boxes and shell open. Paths live
// in fixed shared buffers: a caller may keep the pointer, and the next call rewrites the text.
#include "engine/system.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/display.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/shell.h"

namespace {
char programFolder[4096] = "";
char pathBuffer[KSystem::kPathLimit + 1] = "";
char documentsBuffer[4096] = "";
std::uint64_t counterFrequency = 0;
} // namespace

void KSystem::Init() {
    std::string folder = platform::ExecutablePath();
    const size_t slash = folder.rfind('/');
    if (slash != std::string::npos && slash >= 1)
        folder.resize(slash);
    // Without its own path the program still names its files relative to where it runs.
    if (folder.empty())
        folder = ".";
    std::snprintf(programFolder, sizeof programFolder, "%s", folder.c_str());
    InitClock();
}

void KSystem::InitClock() {
    counterFrequency = platform::CounterFrequency();
}

std::uint32_t KSystem::CounterToMilliseconds(std::uint64_t counter, std::uint64_t frequency) {
    if (frequency == 0)
        return 0;
    // Whole seconds and the rest apart, so that counter x 1000 cannot overflow 64 bits.
    const std::uint64_t milliseconds = counter / frequency * 1000 + counter % frequency * 1000 / frequency;
    return static_cast<std::uint32_t>(milliseconds);
}

std::uint32_t KSystem::GetMilliseconds() {
    if (counterFrequency == 0)
        InitClock();
    return CounterToMilliseconds(platform::ReadCounter(), counterFrequency);
}

const char* KSystem::GetProgramFolder() {
    return programFolder;
}

const char* KSystem::MakePath(const char* name) {
    pathBuffer[0] = 0;
    if (programFolder[0] == 0)
        Init();
    if (!name)
        name = "";
    // An absolute path stands for itself, as a drive letter does; a name's leading backslash or
    // colon is dropped and every other name is relative to the program.
    const bool absolute = *name == '/';
    if (*name == '\\' || *name == ':')
        ++name;
    const std::string full = absolute || (name[0] != 0 && name[1] == ':')
                                 ? std::string(name)
                                 : std::string(programFolder) + "/" + name;
    const size_t length = std::min(full.size(), static_cast<size_t>(kPathLimit));
    std::memcpy(pathBuffer, full.data(), length);
    pathBuffer[length] = 0;
    for (char* c = pathBuffer; *c; ++c) {
        if (*c == '\\')
            *c = '/';
    }
    return pathBuffer;
}

const char* KSystem::GetDocumentsFolder() {
    const std::string folder = platform::DocumentsFolder();
    if (folder.empty() || folder.size() >= sizeof documentsBuffer)
        return MakePath("");
    std::snprintf(documentsBuffer, sizeof documentsBuffer, "%s", folder.c_str());
    return documentsBuffer;
}

void KSystem::ShowMessage(const char* caption, const char* text) {
    // Owned by the game window while there is one, so it stays in front of it.
    platform::ShowMessageBox(caption, text, KDisplay::GetWindow());
}

bool KSystem::OpenDocument(const char* file, bool /*maximised: the opener chooses its window*/) {
    return platform::OpenWithShell(file);
}
