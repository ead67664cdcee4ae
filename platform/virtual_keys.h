// Virtual-key numbers: the key codes of the engine's key table and of the key messages' wParam.
// The values are the classic PC virtual-key numbers, so the engine's table reads as designed.
#pragma once

constexpr unsigned short VK_BACK = 0x08;
constexpr unsigned short VK_TAB = 0x09;
constexpr unsigned short VK_CLEAR = 0x0C;
constexpr unsigned short VK_RETURN = 0x0D;
constexpr unsigned short VK_SHIFT = 0x10;
constexpr unsigned short VK_CONTROL = 0x11;
constexpr unsigned short VK_MENU = 0x12; // Alt
constexpr unsigned short VK_ESCAPE = 0x1B;
constexpr unsigned short VK_SPACE = 0x20;
constexpr unsigned short VK_LEFT = 0x25;
constexpr unsigned short VK_UP = 0x26;
constexpr unsigned short VK_RIGHT = 0x27;
constexpr unsigned short VK_DOWN = 0x28;
constexpr unsigned short VK_0 = 0x30; // to 0x39 for 9
constexpr unsigned short VK_A = 0x41; // to 0x5A for Z
constexpr unsigned short VK_LWIN = 0x5B;
constexpr unsigned short VK_RWIN = 0x5C;
constexpr unsigned short VK_NUMPAD0 = 0x60; // to 0x69 for keypad 9
constexpr unsigned short VK_MULTIPLY = 0x6A;
constexpr unsigned short VK_ADD = 0x6B;
constexpr unsigned short VK_SUBTRACT = 0x6D;
constexpr unsigned short VK_DECIMAL = 0x6E;
constexpr unsigned short VK_DIVIDE = 0x6F;
constexpr unsigned short VK_F1 = 0x70; // to 0x7B for F12
constexpr unsigned short VK_F6 = 0x75;
constexpr unsigned short VK_F12 = 0x7B;
constexpr unsigned short VK_NUMLOCK = 0x90;
constexpr unsigned short VK_SCROLL = 0x91;
constexpr unsigned short VK_LSHIFT = 0xA0;
constexpr unsigned short VK_RSHIFT = 0xA1;
constexpr unsigned short VK_LCONTROL = 0xA2;
constexpr unsigned short VK_RCONTROL = 0xA3;
constexpr unsigned short VK_OEM_1 = 0xBA;      // ; (US layout)
constexpr unsigned short VK_OEM_PLUS = 0xBB;   // =
constexpr unsigned short VK_OEM_COMMA = 0xBC;  // ,
constexpr unsigned short VK_OEM_MINUS = 0xBD;  // -
constexpr unsigned short VK_OEM_PERIOD = 0xBE; // .
constexpr unsigned short VK_OEM_2 = 0xBF;      // /
constexpr unsigned short VK_OEM_3 = 0xC0;      // `
constexpr unsigned short VK_OEM_4 = 0xDB;      // [
constexpr unsigned short VK_OEM_5 = 0xDC;      // backslash
constexpr unsigned short VK_OEM_6 = 0xDD;      // ]
constexpr unsigned short VK_OEM_7 = 0xDE;      // '
