// Keys, pointer and pointer visibility, read live from the platform at each call.
#include "engine/input_state.h"

#include <cstddef>

#include "engine/key_table.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/window.h"

platform::Window* KInputState::window = nullptr;

void KInputState::Init(platform::Window* gameWindow) {
    window = gameWindow;
    platform::ResetKeyboard();
    // Left and right Shift and Control are told apart here, so the table stays as it is.
}

const KKeyEntry& KInputState::GetKeyEntry(int keyNumber) {
    return key_table::kKeys[static_cast<size_t>(keyNumber)];
}

bool KInputState::IsKeyDown(int keyNumber) {
    if (keyNumber < 0 || keyNumber >= kKeyCount)
        return false;
    return platform::IsVirtualKeyHeld(GetKeyEntry(keyNumber).virtualKey);
}

short KInputState::GetMouseX() {
    return static_cast<short>(platform::GetPointerState().x);
}

short KInputState::GetMouseY() {
    return static_cast<short>(platform::GetPointerState().y);
}

bool KInputState::IsLeftButtonDown() {
    return platform::GetPointerState().leftDown;
}

bool KInputState::IsPointerInClientArea() {
    // Without a window nothing says the pointer is elsewhere.
    if (!window)
        return true;
    const platform::PointerState pointer = platform::GetPointerState();
    return window->HasPointer() && pointer.x >= 0 && pointer.y >= 0 && pointer.x < window->GetClientWidth() &&
           pointer.y < window->GetClientHeight();
}

void KInputState::MovePointer(int x, int y) {
    platform::MovePointer(window, x, y);
}

void KInputState::ShowPointer() {
    platform::SetPointerVisible(true);
}

void KInputState::HidePointer() {
    platform::SetPointerVisible(false);
}

bool KInputState::IsPointerShown() {
    return platform::IsPointerVisible();
}
