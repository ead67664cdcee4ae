// The key table, key numbers out of range, the key mapping to the platform, and the pointer.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/display.h"
#include "engine/input_state.h"
#include "platform/keyboard.h"
#include "platform/window.h"
#include "tests/support/gl_fixture.h"

// Pins down the table that turns the game's key numbers into virtual keys, follows its entries to
// a platform scancode and back, and checks polled key and pointer state. The table tests run
// without a window; the pointer tests take theirs from the shared fixture and compare the game's
// answers with SDL's.
TEST(KeyTable, KeysKeepTheirNumbersAndOrder) {
    struct Case {
        int number;
        unsigned short virtualKey;
    };
    // Down comes before Right; each range maps one by one in order.
    constexpr Case kCases[] = {
        {0, 0x25},  {1, 0x26},  {2, 0x28},  {3, 0x27},  {4, 0x20},  {5, 0xA0},  {6, 0xA1},  {7, 0x0D},
        {8, 0xA3},  {9, 0xA2},  {10, 0x70}, {15, 0x75}, {21, 0x7B}, {22, 0x08}, {23, 0x09}, {24, 0x1B},
        {25, 0x41}, {50, 0x5A}, {51, 0x30}, {60, 0x39}, {61, 0x60}, {70, 0x69}, {71, 0x6A}, {72, 0x6B},
        {73, 0x6D}, {74, 0x6E}, {75, 0x6F}, {76, 0x0C}, {77, 0x12}, {78, 0x5B}, {79, 0x5C}, {80, 0x90},
        {81, 0x91}, {82, 0xBA}, {88, 0xC0}, {89, 0xDB}, {92, 0xDE},
    };
    // Mostly the ends of ranges are listed: 25 and 50 map to 0x41 and 0x5A, 25 apart on both
    // sides, which fits one step per key.
    for (const Case& c : kCases)
        EXPECT_EQ(KInputState::GetKeyEntry(c.number).virtualKey, c.virtualKey) << "key number " << c.number;
    for (int i = 0; i < KInputState::kKeyCount; ++i) {
        // An entry's stored number must equal its index, so reordering the rows breaks this check.
        EXPECT_EQ(KInputState::GetKeyEntry(i).keyNumber, i);
        EXPECT_EQ(KInputState::GetKeyEntry(i).reserved, 0);
    }
}

TEST(KeyTable, EveryKeyReachesAPlatformKeyAndComesBackInKeyMessages) {
    for (int i = 0; i < KInputState::kKeyCount; ++i) {
        const unsigned short virtualKey = KInputState::GetKeyEntry(i).virtualKey;
        const int scancode = platform::ScancodeFromVirtualKey(virtualKey);
        // In SDL's numbering 0 is the unknown key, so an entry that maps to it could never be
        // pressed.
        EXPECT_NE(scancode, 0) << "key number " << i;
        // Key messages name Shift and Control without their side, as the handler expects.
        unsigned short expected = virtualKey;
        // The way back is not one to one: both 0xA0 and 0xA1 return as 0x10.
        if (virtualKey == 0xA0 || virtualKey == 0xA1)
            expected = 0x10;
        if (virtualKey == 0xA2 || virtualKey == 0xA3)
            expected = 0x11;
        EXPECT_EQ(platform::VirtualKeyFromScancode(scancode), expected) << "key number " << i;
    }
}

TEST(KeyTable, KeyNumbersOutsideTheTableAreNeverDown) {
    // 93 is the first number past the end and -1 the last before the start; both must give false
    // instead of indexing the table.
    for (int number : {-1, 93, 1000, -1000})
        EXPECT_FALSE(KInputState::IsKeyDown(number)) << number;
}

using PointerTest = GlFixture;

TEST_F(PointerTest, PositionIsInClientCoordinatesAndVisibilityIsAPlainState) {
    SDL_Window* window = SDL_GetWindowFromID(KDisplay::GetWindow()->GetId());
    // SDL places the pointer and the game reads it here; the next test goes the other way, through
    // MovePointer.
    SDL_WarpMouseInWindow(window, 123, 45);
    EXPECT_EQ(KInputState::GetMouseX(), 123);
    EXPECT_EQ(KInputState::GetMouseY(), 45);
    EXPECT_FALSE(KInputState::IsLeftButtonDown());
    EXPECT_FALSE(KInputState::IsKeyDown(0));

    // Hiding twice and showing once shows it: no count to climb back.
    KInputState::HidePointer();
    KInputState::HidePointer();
    EXPECT_FALSE(KInputState::IsPointerShown());
    // SDL_QUERY asks for the cursor's state without changing it.
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    KInputState::ShowPointer();
    EXPECT_TRUE(KInputState::IsPointerShown());
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

TEST_F(PointerTest, MovePointerPutsThePolledPointerAtTheClientPoint) {
    KInputState::MovePointer(200, 150);
    EXPECT_EQ(KInputState::GetMouseX(), 200);
    EXPECT_EQ(KInputState::GetMouseY(), 150);
}
