// The pointer: position in the window's client coordinates, the left button, and whether the
// system pointer shows over the window.
#pragma once

namespace platform {
class Window;

struct PointerState {
    int x = 0;
    int y = 0;
    bool leftDown = false;
};

PointerState GetPointerState();
// Puts the pointer at a client point of the window, as a move of the mouse would (for tools that
// play the game without a player).
void MovePointer(Window* window, int x, int y);
void SetPointerVisible(bool visible);
bool IsPointerVisible();
} // namespace platform
