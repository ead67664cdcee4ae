// A sound device that fails to open after the audio subsystem came up leaves the game silent but
// alive: the window's events still arrive, and the player is told once.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "engine/audio.h"
#include "engine/display.h"
#include "platform/window.h"
#include "tests/support/gl_fixture.h"
#include "tests/support/temp_folder.h"

namespace {
int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}
} // namespace

using SoundDeviceFailureTest = GlFixture;

TEST_F(SoundDeviceFailureTest, AFailedOpenLeavesTheWindowItsCloseRequest) {
    // The disk driver comes up, then cannot create its output file: the open fails past the init.
    TempFolder folder;
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", folder.File("no such folder/output.raw").c_str(), 1);
    ::testing::internal::CaptureStderr();
    {
        KAudio first;
        KAudio second;
        EXPECT_FALSE(KAudio::HasDevice());
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_LE(Count(said, "No sound"), 1) << said;

    ASSERT_NE(SDL_WasInit(SDL_INIT_EVENTS), 0u) << "the events went down with the audio";
    ASSERT_FALSE(KDisplay::IsQuitRequested());
    SDL_Event close = {};
    close.type = SDL_WINDOWEVENT;
    close.window.windowID = KDisplay::GetWindow()->GetId();
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&close);
    KDisplay::PumpMessage();
    EXPECT_TRUE(KDisplay::IsQuitRequested());
}
