// The settings files: one raw byte each, in the program's "data" folder.
#include "game/app/settings.h"

#include <cstdio>

#include "engine/system.h"

// "Play" in the start-up dialog sets this to 1 and g_gamepadSetting to 0; after any other end the
// values saved are the ones loaded.
unsigned char g_fullScreenSetting = 1;
unsigned char g_gamepadSetting = 0;

namespace {
constexpr const char* kFullScreenFile = "data\\fullscreen.stt";
constexpr const char* kGamepadFile = "data\\gamepad.stt";

void LoadSetting(const char* name, unsigned char& setting) {
    FILE* file = std::fopen(KSystem::MakePath(name), "rb");
    if (!file)
        return;
    // Kept as an int so that a stored byte of 255 stays distinct from EOF, which is negative.
    const int byte = std::fgetc(file);
    if (byte != EOF)
        setting = static_cast<unsigned char>(byte);
    std::fclose(file);
}

void SaveSetting(const char* name, unsigned char setting) {
    // Opening with "wb" empties an existing file, so it ends up holding just the one new byte.
    FILE* file = std::fopen(KSystem::MakePath(name), "wb");
    if (!file)
        return;
    std::fputc(setting, file);
    std::fclose(file);
}
} // namespace

void LoadFullScreenSetting() {
    LoadSetting(kFullScreenFile, g_fullScreenSetting);
}

void SaveFullScreenSetting() {
    SaveSetting(kFullScreenFile, g_fullScreenSetting);
}

void LoadGamepadSetting() {
    LoadSetting(kGamepadFile, g_gamepadSetting);
}

void SaveGamepadSetting() {
    SaveSetting(kGamepadFile, g_gamepadSetting);
}
