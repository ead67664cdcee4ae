// Events injected into the real window's queue reach the game's hook as Win32-numbered messages,
// and the window procedure reacts to close, paint, activation and the quit message.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/display.h"
#include "platform/messages.h"
#include "platform/virtual_keys.h"
#include "platform/window.h"
#include "tests/support/gl_fixture.h"

namespace {
// Feeds made-up SDL events through the display's pump and compares what the hook received with
// what was pushed. The Push helpers address each event to the current window, RecordMessage
// appends every hook call to one shared list, and the fixture empties both queue and list before a
// test begins. A test then queues its events first and calls PumpMessage or FlipBackBuffer
// afterwards, so the order of the list shows the order of dispatch, and PendingEvents shows what
// was left unread.
std::vector<platform::Message> seen;

int RecordMessage(platform::Window* window, unsigned int message, platform::WParam wParam,
                  platform::LParam lParam) {
    seen.push_back(platform::Message{window, message, wParam, lParam});
    return 1; // ignored by the engine
}

// Dereferences the window, so it works only after GlFixture::SetUp has opened one.
Uint32 WindowId() {
    return KDisplay::GetWindow()->GetId();
}

void PushMouseButton(Uint32 type, int x, int y) {
    SDL_Event event = {};
    event.type = type;
    event.button.windowID = WindowId();
    event.button.button = SDL_BUTTON_LEFT;
    // The state follows from the type: any type but SDL_MOUSEBUTTONDOWN counts as released.
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    // SDL copies the event into its queue, so a local variable is enough here and in the other
    // helpers.
    SDL_PushEvent(&event);
}

// buttons is a mask such as SDL_BUTTON_LMASK, not a button index such as SDL_BUTTON_LEFT.
void PushMotion(int x, int y, Uint32 buttons) {
    SDL_Event event = {};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = WindowId();
    event.motion.state = buttons;
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
}

void PushKey(Uint32 type, SDL_Scancode scancode) {
    SDL_Event event = {};
    event.type = type;
    event.key.windowID = WindowId();
    // Only the scancode is filled in; the key symbol stays 0, so the virtual key the tests expect
    // has to come from the scancode.
    event.key.keysym.scancode = scancode;
    SDL_PushEvent(&event);
}

void PushWindowEvent(Uint8 what) {
    SDL_Event event = {};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = WindowId();
    event.window.event = what;
    SDL_PushEvent(&event);
}

int PendingEvents() {
    SDL_PumpEvents();
    // With a null array SDL counts the queued events and removes none, so the check leaves the
    // queue as it was.
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
}
} // namespace

class MessagesTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        // Opening the window can queue events of its own; left there, they would reach the hook
        // first and upset the counts of messages and pending events.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        seen.clear();
        KDisplay::SetMessageCallback(RecordMessage);
    }
    // Runs before the fixture's destructor deletes the display, so the hook is gone by the time
    // the window closes.
    void TearDown() override { KDisplay::SetMessageCallback(nullptr); }
};

TEST_F(MessagesTest, InputEventsReachTheHookWithWin32NumbersAndParameters) {
    struct Case {
        const char* what;
        // A plain function pointer, which the captureless lambdas convert to; the event is pushed
        // only when the loop reaches its case.
        void (*push)();
        unsigned int message;
        platform::WParam wParam;
        int x, y;
    };
    // The numbers are written out to pin the Win32 values themselves. Key cases expect 0, 0, which
    // checks that both halves of lParam are empty. Negative positions must come back signed: -40
    // read as an unsigned 16-bit value would be 65496.
    const Case kCases[] = {
        {"left button down", [] { PushMouseButton(SDL_MOUSEBUTTONDOWN, 123, 45); }, 0x0201, MK_LBUTTON, 123,
         45},
        {"left button up", [] { PushMouseButton(SDL_MOUSEBUTTONUP, 479, 414); }, 0x0202, 0, 479, 414},
        {"move with the button held", [] { PushMotion(7, 300, SDL_BUTTON_LMASK); }, 0x0200, MK_LBUTTON, 7,
         300},
        {"move without it", [] { PushMotion(16, 0, 0); }, 0x0200, 0, 16, 0},
        // A held button keeps the pointer captured: its moves go on past the window's edges.
        {"move held past the left and top edges", [] { PushMotion(-40, -3000, SDL_BUTTON_LMASK); }, 0x0200,
         MK_LBUTTON, -40, -3000},
        {"release past the right and bottom edges", [] { PushMouseButton(SDL_MOUSEBUTTONUP, 520, 32767); },
         0x0202, 0, 520, 32767},
        {"F6 released", [] { PushKey(SDL_KEYUP, SDL_SCANCODE_F6); }, 0x0101, VK_F6, 0, 0},
        {"Escape released", [] { PushKey(SDL_KEYUP, SDL_SCANCODE_ESCAPE); }, 0x0101, VK_ESCAPE, 0, 0},
    };
    for (const Case& c : kCases) {
        seen.clear();
        c.push();
        KDisplay::PumpMessage();
        // Stops the test here on a wrong count, since the lines below read seen[0].
        ASSERT_EQ(seen.size(), 1u) << c.what;
        EXPECT_EQ(seen[0].window, KDisplay::GetWindow()) << c.what;
        EXPECT_EQ(seen[0].message, c.message) << c.what;
        EXPECT_EQ(seen[0].wParam, c.wParam) << c.what;
        EXPECT_EQ(platform::PointParamX(seen[0].lParam), c.x) << c.what;
        EXPECT_EQ(platform::PointParamY(seen[0].lParam), c.y) << c.what;
    }
    // No input above asks to quit, not even the release of Escape.
    EXPECT_FALSE(KDisplay::IsQuitRequested());
}

TEST_F(MessagesTest, AHeldKeysRepeatsAreKeyDownsOfAKeyThatWasDown) {
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
    // Built by hand because PushKey leaves the repeat field at 0.
    SDL_Event repeat = {};
    repeat.type = SDL_KEYDOWN;
    repeat.key.windowID = WindowId();
    repeat.key.repeat = 1;
    repeat.key.keysym.scancode = SDL_SCANCODE_RETURN;
    SDL_PushEvent(&repeat);
    PushKey(SDL_KEYUP, SDL_SCANCODE_RETURN);
    for (int pump = 0; pump < 3; ++pump)
        KDisplay::PumpMessage();
    ASSERT_EQ(seen.size(), 3u);
    const unsigned int messages[] = {WM_KEYDOWN, WM_KEYDOWN, WM_KEYUP};
    // Only the repeat carries KEY_WAS_DOWN; the first press and the release both carry 0.
    const platform::LParam states[] = {0, KEY_WAS_DOWN, 0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(seen[i].message, messages[i]) << i;
        EXPECT_EQ(seen[i].wParam, VK_RETURN) << i;
        EXPECT_EQ(seen[i].lParam, states[i]) << i;
    }
}

TEST_F(MessagesTest, APumpTakesAtMostOneMessage) {
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 1, 2);
    PushMouseButton(SDL_MOUSEBUTTONUP, 1, 2);
    KDisplay::PumpMessage();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].message, WM_LBUTTONDOWN);
    KDisplay::PumpMessage();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].message, WM_LBUTTONUP);
    // A pump of the empty queue returns without calling the hook.
    KDisplay::PumpMessage();
    EXPECT_EQ(seen.size(), 2u);
}

// Seven events become four messages and a rest: the moves to 1, 2 and 3 merge into the one to 3,
// then come the button release, the move to 4 and the key release. The move to 4 survives because
// other input stands on both sides of it.
TEST_F(MessagesTest, MovesInARowGiveWayToTheNewestAndNothingElseIsDroppedOrReordered) {
    PushMotion(1, 1, 0);
    PushMotion(2, 2, 0);
    PushMotion(3, 3, SDL_BUTTON_LMASK);
    PushMouseButton(SDL_MOUSEBUTTONUP, 3, 3);
    PushMotion(4, 4, 0);
    PushKey(SDL_KEYUP, SDL_SCANCODE_F6);
    PushMotion(5, 5, 0);
    for (int pump = 0; pump < 4; ++pump)
        KDisplay::PumpMessage();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].message, WM_MOUSEMOVE);
    // The button state is that of the newest move; the two it replaced had no button held.
    EXPECT_EQ(seen[0].wParam, MK_LBUTTON);
    EXPECT_EQ(platform::PointParamX(seen[0].lParam), 3);
    EXPECT_EQ(seen[1].message, WM_LBUTTONUP);
    EXPECT_EQ(seen[2].message, WM_MOUSEMOVE);
    EXPECT_EQ(platform::PointParamX(seen[2].lParam), 4);
    EXPECT_EQ(seen[3].message, WM_KEYUP);
    EXPECT_EQ(PendingEvents(), 1) << "the last move stays for the next pump";
}

TEST_F(MessagesTest, ClickBehindFiveHundredMovesReachesTheHookWithinAFewPumps) {
    for (int i = 0; i < 500; ++i)
        PushMotion(20 + i % 400, 30 + i % 300, 0);
    PushMouseButton(SDL_MOUSEBUTTONUP, 77, 88);
    // Two pumps are enough if the moves merge, one for the last move at (119, 229) and one for the
    // click; the third is spare. Without merging, the click would need 501.
    for (int pump = 0; pump < 3 && (seen.empty() || seen.back().message != WM_LBUTTONUP); ++pump)
        KDisplay::PumpMessage();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().message, WM_LBUTTONUP);
    EXPECT_EQ(platform::PointParamX(seen.back().lParam), 77);
    EXPECT_EQ(PendingEvents(), 0);
}

TEST_F(MessagesTest, EventsThatStandForNoMessageDoNotUseUpAPump) {
    // Built by hand because PushMouseButton only makes left-button events.
    SDL_Event right = {};
    right.type = SDL_MOUSEBUTTONDOWN;
    right.button.windowID = WindowId();
    right.button.button = SDL_BUTTON_RIGHT;
    SDL_PushEvent(&right);
    PushKey(SDL_KEYUP, SDL_SCANCODE_APPLICATION); // no key of the engine's table
    PushWindowEvent(SDL_WINDOWEVENT_MOVED);
    PushMouseButton(SDL_MOUSEBUTTONUP, 5, 6);
    // One pump passes over the three events before the release and still delivers it.
    KDisplay::PumpMessage();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].message, WM_LBUTTONUP);
    // The events passed over were removed, not put back.
    EXPECT_EQ(PendingEvents(), 0);
}

TEST_F(MessagesTest, ACloseRequestReachesTheHookAndSetsTheQuitFlag) {
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    KDisplay::PumpMessage();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].message, 0x0010u);
    // The flag is set although the hook returned 1, the value the engine ignores.
    EXPECT_TRUE(KDisplay::IsQuitRequested());
    // Closing does not destroy the window: shut-down does.
    EXPECT_NE(KDisplay::GetWindow(), nullptr);
}

TEST_F(MessagesTest, RequestQuitPostsAQuitMessageThatDispatchesNothing) {
    KDisplay::RequestQuit();
    EXPECT_TRUE(KDisplay::IsQuitRequested());
    // The request does two things: it sets the flag at once and queues one event, which the next
    // pump takes without calling the hook.
    EXPECT_EQ(PendingEvents(), 1);
    KDisplay::PumpMessage();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(PendingEvents(), 0);
}

TEST_F(MessagesTest, APaintInFrontPresentsNothing) {
    KDisplay::FlipBackBuffer(true, true);
    // The time of the last present serves as the witness: a paint that presented would move it on.
    const std::uint32_t present = KDisplay::GetLastPresentTime();
    PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
    KDisplay::PumpMessage();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].message, 0x000Fu);
    EXPECT_EQ(KDisplay::GetLastPresentTime(), present);
}

TEST_F(MessagesTest, TheBackgroundLoopStandsStillUntilTheWindowIsInFrontAgain) {
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushMotion(10, 10, 0);
    // Has to be queued before the flip, which waits on this same thread: nothing could push the
    // focus gain once the loop has begun.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    PushMotion(20, 20, 0);
    // The present's own pump takes the focus loss; the loop then waits and dispatches the move and
    // the focus gain, and leaves the last move for the game.
    KDisplay::FlipBackBuffer(true, true);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].message, WM_ACTIVATEAPP);
    EXPECT_EQ(seen[0].wParam, 0u);
    EXPECT_EQ(seen[1].message, WM_MOUSEMOVE);
    EXPECT_EQ(seen[2].message, WM_ACTIVATEAPP);
    EXPECT_EQ(seen[2].wParam, 1u);
    EXPECT_TRUE(KDisplay::IsForeground());
    EXPECT_EQ(PendingEvents(), 1);
}

TEST_F(MessagesTest, AMinimisedWindowIsInFrontAgainOnceItHasTheFocus) {
    // Minimising reaches the hook as no message, so the move is the first one recorded. The focus
    // gain alone brings the window back; no restore event is needed.
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    PushMotion(10, 10, 0);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    KDisplay::FlipBackBuffer(true, true);
    EXPECT_TRUE(KDisplay::IsForeground());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].message, WM_MOUSEMOVE);
    EXPECT_EQ(seen[1].message, WM_ACTIVATEAPP);
}

TEST_F(MessagesTest, ACloseRequestEndsTheBackgroundLoop) {
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // Ends the wait in place of a focus gain, so the flip returns with the window still in the
    // background.
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    KDisplay::FlipBackBuffer(true, true);
    EXPECT_FALSE(KDisplay::IsForeground());
    EXPECT_TRUE(KDisplay::IsQuitRequested());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].message, WM_CLOSE);
}

TEST_F(MessagesTest, APresentThatMayNotWaitIgnoresTheBackground) {
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushMotion(10, 10, 0);
    // With false as the first argument the flip returns in the background: its pump takes the
    // focus loss and the move stays queued.
    KDisplay::FlipBackBuffer(false, true);
    EXPECT_FALSE(KDisplay::IsForeground());
    EXPECT_EQ(PendingEvents(), 1);
}
