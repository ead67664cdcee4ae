// The entry function around the start-up dialog: "Quit" there ends the program with 0 before any
// game window or world exists.
#include "game/app/win_main.h"

#include <gtest/gtest.h>

#include "engine/display.h"
#include "game/common/field.h"
#include "game/world/world.h"
#include "tests/game/app/game_state_fixture.h"
#include "tests/game/app/start_dialog_events.h"

using EntryFunction = GameStateTest;

TEST_F(EntryFunction, QuitInTheStartDialogEndsAtOnceWithZero) {
    EventQueue queue;
    PushKeyStroke(SDL_SCANCODE_TAB);
    PushKeyStroke(SDL_SCANCODE_RETURN);
    EXPECT_EQ(WinMain(), 0);
    EXPECT_EQ(g_display, nullptr);
    EXPECT_EQ(KDisplay::GetWindow(), nullptr);
    EXPECT_EQ(g_world, nullptr);
    // Nothing after the dialog ran.
    EXPECT_EQ(g_tileWidth, 42);
}
