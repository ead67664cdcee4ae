// The spine: the main loop ends after the turn in which a close request arrives (that turn's
// update and drawing still run, nothing after it), and the entry function returns 0 after a
// shut-down and 1 when the game window cannot open.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/input_state.h"
#include "game/app/game.h"
#include "game/app/win_main.h"
#include "game/common/field.h"
#include "platform/window.h"
#include "tests/game/app/game_state_fixture.h"
#include "tests/support/gl_fixture.h"
#include "tests/support/scoped_environment.h"

namespace {
std::vector<unsigned int> seen;

int RecordMessage(platform::Window*, unsigned int message, platform::WParam, platform::LParam) {
    seen.push_back(message);
    return 0;
}

void Push(const SDL_Event& event) {
    SDL_Event copy = event;
    SDL_PushEvent(&copy);
}
} // namespace

using MainLoopTest = GlFixture;
using EntryFunction = GameStateTest;

TEST_F(MainLoopTest, ACloseRequestEndsTheLoopAfterItsTurn) {
    seen.clear();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    KDisplay::SetMessageCallback(RecordMessage);
    SDL_Event close = {};
    close.type = SDL_WINDOWEVENT;
    close.window.windowID = KDisplay::GetWindow()->GetId();
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    // Key releases, not moves: moves in a row would merge into one.
    SDL_Event key = {};
    key.type = SDL_KEYUP;
    key.key.windowID = close.window.windowID;
    key.key.keysym.scancode = SDL_SCANCODE_F6;
    Push(close); // the turn's own pump
    Push(key);   // the update's pump
    Push(key);   // the present's pump
    Push(key);   // would belong to a next turn
    const std::uint32_t before = KDisplay::GetLastPresentTime();
    g_game.Run();
    KDisplay::SetMessageCallback(nullptr);
    EXPECT_EQ(seen, (std::vector<unsigned int>{WM_CLOSE, WM_KEYUP, WM_KEYUP}));
    EXPECT_NE(KDisplay::GetLastPresentTime(), before);
    SDL_PumpEvents();
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 1);
}

TEST_F(EntryFunction, RunsFromStartUpToShutDownAndReturnsZero) {
    // Return plays in the start-up dialog; a termination request already waiting behind it ends
    // the main loop after its first turn.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    SDL_Event play = {};
    play.type = SDL_KEYDOWN;
    play.key.keysym.scancode = SDL_SCANCODE_RETURN;
    SDL_PushEvent(&play);
    SDL_Event quit = {};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(g_tileWidth, 42);
    EXPECT_EQ(WinMain(), 0);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    EXPECT_EQ(g_display, nullptr);
    EXPECT_EQ(KDisplay::GetWindow(), nullptr);
    EXPECT_EQ(g_tileWidth, 32);
    EXPECT_EQ(g_tileHeight, 32);
    EXPECT_EQ(g_scale, 1.0f);
    EXPECT_EQ(KDisplay::GetFramePeriod(), 20);
    EXPECT_TRUE(KInputState::IsPointerShown());
}

TEST_F(EntryFunction, AWindowThatCannotOpenEndsTheProgramWithAFailure) {
    struct Case {
        const char* what;
        const char* driver; // null: none asked for, and no screen to find
    };
    const Case cases[] = {
        {"a driver without OpenGL", "dummy"},
        {"no screen at all", nullptr},
    };
    for (const Case& c : cases) {
        ScopedEnvironment environment;
        environment.Set("SDL_VIDEODRIVER", c.driver);
        if (!c.driver) {
            environment.Set("DISPLAY", nullptr);
            environment.Set("WAYLAND_DISPLAY", nullptr);
        }
        testing::internal::CaptureStderr();
        EXPECT_EQ(WinMain(), 1) << c.what;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(g_display, nullptr) << c.what;
        // Nothing after the window ran.
        EXPECT_EQ(g_tileWidth, 42) << c.what;
        EXPECT_FLOAT_EQ(g_scale, 1.3125f) << c.what;
        if (!c.driver) {
            EXPECT_NE(said.find("No display"), std::string::npos) << said;
        }
    }
}
