// Keys by virtual-key number (platform/virtual_keys.h) over SDL's scancodes, which name key
// positions on a US layout.
#pragma once

namespace platform {
// The key is held now (as the last pumped events left the keyboard state).
bool IsVirtualKeyHeld(unsigned short virtualKey);
// The virtual key of a scancode as key messages carry it (either Shift gives VK_SHIFT, and so on);
// 0 for keys without one.
unsigned short VirtualKeyFromScancode(int scancode);
// The first scancode that stands for a virtual key; 0 for none.
int ScancodeFromVirtualKey(unsigned short virtualKey);
// Every key up, as the keyboard state sees it.
void ResetKeyboard();
} // namespace platform
