// The pointer: position in the window's client coordinates, the left button, and whether the
// system pointer shows over the window.
#pragma once

namespace platform {
struct PointerState {
    int x = 0;
    int y = 0;
    bool leftDown = false;
};

PointerState GetPointerState();
void SetPointerVisible(bool visible);
bool IsPointerVisible();
} // namespace platform
