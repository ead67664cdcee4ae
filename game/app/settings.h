// The two one-byte settings kept beside the program, "data/fullscreen.stt" and "data/gamepad.stt":
// read before the start-up dialog and written back after it. Nothing else reads their bytes, and
// the window always opens windowed.
#pragma once

extern unsigned char g_fullScreenSetting; // 1 until a file says otherwise
extern unsigned char g_gamepadSetting;    // 0 until a file says otherwise

// Each reads or writes its one raw byte. A file that cannot be opened is skipped without a word;
// an empty one leaves the setting as it was.
void LoadFullScreenSetting();
void SaveFullScreenSetting();
void LoadGamepadSetting();
void SaveGamepadSetting();
