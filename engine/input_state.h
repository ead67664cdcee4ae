// Polled keyboard and mouse: keys by engine key number (the 93-entry key table), the pointer in
// client coordinates, the left button and the pointer's visibility. All state is static.
// Leans on platform/keyboard.h and platform/mouse.h.
#pragma once

namespace platform {
class Window;
}

struct KKeyEntry {
    int keyNumber;
    unsigned short virtualKey;
    unsigned short reserved;
};

class KInputState {
public:
    static void Init(platform::Window* window);
    static bool IsKeyDown(int keyNumber);
    static short GetMouseX();
    static short GetMouseY();
    static bool IsLeftButtonDown();
    // The pointer is over the window's client area: the window has it and its position lies inside.
    // A drag holds it captured past the window's edges, where its position lies outside.
    static bool IsPointerInClientArea();
    // Puts the pointer at a client point, as a move of the mouse would (tools that play the game).
    static void MovePointer(int x, int y);
    static void ShowPointer();
    static void HidePointer();
    static bool IsPointerShown();

    // The key table: record i for key number i.
    static constexpr int kKeyCount = 93;
    static const KKeyEntry& GetKeyEntry(int keyNumber);

private:
    static platform::Window* window;
};
