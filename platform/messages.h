// The window messages the engine and the game exchange: Win32-numbered, with the Win32 parameter
// layout the game's handler expects, made from SDL events by platform/messages.cpp.
#pragma once

#include <cstdint>

namespace platform {
class Window;

using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;

struct Message {
    Window* window = nullptr; // null for messages that belong to no window (the quit message)
    unsigned int message = 0;
    WParam wParam = 0;
    LParam lParam = 0;
};

// Takes at most one pending message without waiting; false when none was pending. Events that stand
// for no message are consumed on the way without using up the call, and a mouse move with another
// move queued right behind it is dropped for the newer one.
bool PeekMessage(Message& out);
// Waits for the next event; false only when waiting failed. An event that stands for no message
// gives a message number 0.
bool WaitMessage(Message& out);
// Posts the quit message (WM_QUIT with the exit code in wParam).
void PostQuitMessage(int exitCode);

// A client point packed as the mouse messages carry it: x in the low 16 bits, y in the high 16 bits,
// each read back signed. While the button is held the pointer stays captured and its moves are
// reported past the window's edges, left of it and above it as negative numbers.
constexpr LParam MakePointParam(int x, int y) {
    return static_cast<LParam>((static_cast<std::uint32_t>(y & 0xFFFF) << 16) |
                               static_cast<std::uint32_t>(x & 0xFFFF));
}
constexpr int PointParamX(LParam lParam) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lParam & 0xFFFF));
}
constexpr int PointParamY(LParam lParam) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>((lParam >> 16) & 0xFFFF));
}
} // namespace platform

// Message numbers, as the game's handler knows them.
constexpr unsigned int WM_DESTROY = 0x0002;
constexpr unsigned int WM_PAINT = 0x000F;
constexpr unsigned int WM_CLOSE = 0x0010;
constexpr unsigned int WM_QUIT = 0x0012;
constexpr unsigned int WM_ACTIVATEAPP =
    0x001C;                                   // wParam 1 when the window comes to the front, 0 when it leaves
constexpr unsigned int WM_KEYDOWN = 0x0100;   // wParam: the virtual key; lParam: KEY_WAS_DOWN
constexpr unsigned int WM_KEYUP = 0x0101;     // wParam: the virtual key
constexpr unsigned int WM_MOUSEMOVE = 0x0200; // wParam: MK_LBUTTON while held; lParam: the client point
constexpr unsigned int WM_LBUTTONDOWN = 0x0201; // wParam: MK_LBUTTON; lParam: the client point
constexpr unsigned int WM_LBUTTONUP = 0x0202;   // wParam: 0; lParam: the client point

// Button state bit of the mouse messages' wParam.
constexpr platform::WParam MK_LBUTTON = 0x0001;
// The previous key state bit of a key-down's lParam: the key was already down. A held key repeats
// its key-down with this bit set.
constexpr platform::LParam KEY_WAS_DOWN = 0x40000000;
