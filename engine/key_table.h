// The engine's key numbers 0 to 92 and the virtual keys they stand for.
#pragma once

#include <array>

#include "engine/input_state.h"
#include "platform/virtual_keys.h"

namespace key_table {
// The order of the calls is the numbering, so an insertion shifts every later key, and code that
// names keys by number, such as the arrows 0 to 3, depends on it.
constexpr std::array<KKeyEntry, KInputState::kKeyCount> Build() {
    std::array<KKeyEntry, KInputState::kKeyCount> table{};
    int number = 0;
    auto add = [&](unsigned short virtualKey) {
        table[number] = KKeyEntry{number, virtualKey, 0};
        ++number;
    };
    // Works only where the virtual key codes are consecutive.
    auto addRun = [&](unsigned short first, int count) {
        for (int i = 0; i < count; ++i)
            add(static_cast<unsigned short>(first + i));
    };
    // Left, Up, Down, Right: Down comes before Right.
    add(VK_LEFT);
    add(VK_UP);
    add(VK_DOWN);
    add(VK_RIGHT);
    add(VK_SPACE);
    add(VK_LSHIFT);
    add(VK_RSHIFT);
    add(VK_RETURN);
    // Right comes before left here, unlike Shift.
    add(VK_RCONTROL);
    add(VK_LCONTROL);
    // F1 to F12 take numbers 10 to 21.
    addRun(VK_F1, 12);
    add(VK_BACK);
    add(VK_TAB);
    add(VK_ESCAPE);
    // A to Z take 25 to 50, so D is 28.
    addRun(VK_A, 26);
    addRun(VK_0, 10);
    addRun(VK_NUMPAD0, 10);
    add(VK_MULTIPLY);
    add(VK_ADD);
    add(VK_SUBTRACT);
    add(VK_DECIMAL);
    add(VK_DIVIDE);
    add(VK_CLEAR);
    add(VK_MENU);
    add(VK_LWIN);
    add(VK_RWIN);
    add(VK_NUMLOCK);
    add(VK_SCROLL);
    // Two runs, because the codes leave a gap between VK_OEM_3 and VK_OEM_4.
    addRun(VK_OEM_1, 7);
    addRun(VK_OEM_4, 4);
    return table;
}

constexpr std::array<KKeyEntry, KInputState::kKeyCount> kKeys = Build();
// One add too few would leave the last record zeroed and stop the build here.
static_assert(kKeys[KInputState::kKeyCount - 1].keyNumber == KInputState::kKeyCount - 1 &&
                  kKeys[KInputState::kKeyCount - 1].virtualKey == VK_OEM_7,
              "the key table fills all 93 records");
} // namespace key_table
