// The virtual-key numbers of the engine's key table mapped to SDL scancodes.
#include "platform/keyboard.h"

#include <SDL.h>

#include "platform/virtual_keys.h"

namespace platform {
namespace {
// Converts between virtual-key numbers and SDL scancodes in both directions, and reads the held
// state through the same mapping. The mapping has two sources: a table of pairs for single keys,
// and RunScancode, which computes the scancodes of consecutive keys. A virtual key can have
// several pairs, so the held check tries each of them, while the lookups that return one result
// stop at the first match. The order of the table therefore decides their answers.
struct KeyPair {
    unsigned short virtualKey;
    SDL_Scancode scancode;
};

// The generic Shift, Control and Alt come first: a key message names them, not their sides.
constexpr KeyPair kKeyPairs[] = {
    {VK_SHIFT, SDL_SCANCODE_LSHIFT},      {VK_SHIFT, SDL_SCANCODE_RSHIFT},
    {VK_CONTROL, SDL_SCANCODE_LCTRL},     {VK_CONTROL, SDL_SCANCODE_RCTRL},
    {VK_MENU, SDL_SCANCODE_LALT},         {VK_MENU, SDL_SCANCODE_RALT},
    {VK_LSHIFT, SDL_SCANCODE_LSHIFT},     {VK_RSHIFT, SDL_SCANCODE_RSHIFT},
    {VK_LCONTROL, SDL_SCANCODE_LCTRL},    {VK_RCONTROL, SDL_SCANCODE_RCTRL},
    {VK_LEFT, SDL_SCANCODE_LEFT},         {VK_UP, SDL_SCANCODE_UP},
    {VK_RIGHT, SDL_SCANCODE_RIGHT},       {VK_DOWN, SDL_SCANCODE_DOWN},
    {VK_SPACE, SDL_SCANCODE_SPACE},       {VK_RETURN, SDL_SCANCODE_RETURN},
    {VK_RETURN, SDL_SCANCODE_KP_ENTER},   {VK_BACK, SDL_SCANCODE_BACKSPACE},
    {VK_TAB, SDL_SCANCODE_TAB},           {VK_ESCAPE, SDL_SCANCODE_ESCAPE},
    {VK_CLEAR, SDL_SCANCODE_CLEAR},       {VK_LWIN, SDL_SCANCODE_LGUI},
    {VK_RWIN, SDL_SCANCODE_RGUI},         {VK_NUMLOCK, SDL_SCANCODE_NUMLOCKCLEAR},
    {VK_SCROLL, SDL_SCANCODE_SCROLLLOCK}, {VK_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY},
    {VK_ADD, SDL_SCANCODE_KP_PLUS},       {VK_SUBTRACT, SDL_SCANCODE_KP_MINUS},
    {VK_DECIMAL, SDL_SCANCODE_KP_PERIOD}, {VK_DIVIDE, SDL_SCANCODE_KP_DIVIDE},
    {VK_OEM_1, SDL_SCANCODE_SEMICOLON},   {VK_OEM_PLUS, SDL_SCANCODE_EQUALS},
    {VK_OEM_COMMA, SDL_SCANCODE_COMMA},   {VK_OEM_MINUS, SDL_SCANCODE_MINUS},
    {VK_OEM_PERIOD, SDL_SCANCODE_PERIOD}, {VK_OEM_2, SDL_SCANCODE_SLASH},
    {VK_OEM_3, SDL_SCANCODE_GRAVE},       {VK_OEM_4, SDL_SCANCODE_LEFTBRACKET},
    {VK_OEM_5, SDL_SCANCODE_BACKSLASH},   {VK_OEM_6, SDL_SCANCODE_RIGHTBRACKET},
    {VK_OEM_7, SDL_SCANCODE_APOSTROPHE},
};

// The runs of consecutive keys: letters, digits, keypad digits and function keys.
SDL_Scancode RunScancode(unsigned short virtualKey) {
    // Both sides number the letters in alphabetical order, so the distance carries over: VK_A + 2
    // gives SDL_SCANCODE_A + 2, the C key.
    if (virtualKey >= VK_A && virtualKey <= VK_A + 25)
        return static_cast<SDL_Scancode>(SDL_SCANCODE_A + (virtualKey - VK_A));
    // SDL numbers the digit row 1 to 9 and then 0, so zero needs its own case and the others count
    // from 1: VK_0 + 3 gives SDL_SCANCODE_1 + 2, the 3 key.
    if (virtualKey == VK_0)
        return SDL_SCANCODE_0;
    if (virtualKey > VK_0 && virtualKey <= VK_0 + 9)
        return static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (virtualKey - VK_0 - 1));
    // The keypad scancodes also put 0 after 9.
    if (virtualKey == VK_NUMPAD0)
        return SDL_SCANCODE_KP_0;
    if (virtualKey > VK_NUMPAD0 && virtualKey <= VK_NUMPAD0 + 9)
        return static_cast<SDL_Scancode>(SDL_SCANCODE_KP_1 + (virtualKey - VK_NUMPAD0 - 1));
    // The run ends at F12 because SDL's scancode for F13 does not follow that of F12.
    if (virtualKey >= VK_F1 && virtualKey <= VK_F12)
        return static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + (virtualKey - VK_F1));
    return SDL_SCANCODE_UNKNOWN;
}
} // namespace

bool IsVirtualKeyHeld(unsigned short virtualKey) {
    int count = 0;
    // The array belongs to SDL and must not be freed; count bounds the index below.
    const Uint8* state = SDL_GetKeyboardState(&count);
    auto held = [&](SDL_Scancode scancode) {
        return scancode != SDL_SCANCODE_UNKNOWN && scancode < count && state[scancode] != 0;
    };
    if (held(RunScancode(virtualKey)))
        return true;
    // No early stop on a pair that is up: with only the right Shift down, VK_SHIFT fails on its
    // first pair and succeeds on its second.
    for (const KeyPair& pair : kKeyPairs) {
        if (pair.virtualKey == virtualKey && held(pair.scancode))
            return true;
    }
    return false;
}

unsigned short VirtualKeyFromScancode(int scancode) {
    for (const KeyPair& pair : kKeyPairs) {
        if (pair.scancode == scancode)
            return pair.virtualKey;
    }
    // Inverts RunScancode by trying the key numbers in turn, which saves a second table that would
    // have to be kept in step. Key 0 is left out because 0 means no key.
    for (unsigned short key = 1; key < 0xFF; ++key) {
        // Without the test for the unknown scancode, it would match the first key number outside
        // the runs.
        if (RunScancode(key) == scancode && scancode != SDL_SCANCODE_UNKNOWN)
            return key;
    }
    return 0;
}

int ScancodeFromVirtualKey(unsigned short virtualKey) {
    const SDL_Scancode run = RunScancode(virtualKey);
    if (run != SDL_SCANCODE_UNKNOWN)
        return run;
    for (const KeyPair& pair : kKeyPairs) {
        if (pair.virtualKey == virtualKey)
            return pair.scancode;
    }
    return SDL_SCANCODE_UNKNOWN;
}

void ResetKeyboard() {
    // The keyboard state comes with SDL's video subsystem. The reset also queues key-up events for
    // the keys that were down.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        SDL_ResetKeyboard();
}
} // namespace platform
